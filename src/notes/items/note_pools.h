#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/records/note_data.h"
#include "core/states/game_state.h"
#include "engine/base/geometry.h"
#include "engine/base/object_pool.h"
#include "engine/scene/component.h"

namespace purrlo::notes {

class ShortNote;
class LongNote;
class LongNoteMidLayer;

// Where created and returned items wait, far outside the play area.
inline constexpr Vec2 kReleasePosition{9999, 9999};

// Hands out ready notes and takes them back, so that no scene object is made or destroyed in play
// while the pool holds enough. Made items wait at the parking spot; on Home the parked ones are
// destroyed, so that memory is given back between songs. `T` is the item's component.
template <typename T>
class NotePoolBase : public Component {
 public:
  // Builds one item under `parent`, the pool's own node.
  using Template = std::function<T&(Node& parent)>;

  static constexpr std::size_t kMostKept = 10000;

  NotePoolBase(Template build, std::string objName, std::size_t initialCapacity);

  // Items made so far, for the tests and the benchmarks.
  int CreatedCount() const { return created_; }

 protected:
  T& Take();
  void Give(T& item);
  void Log(const std::string& step) const;
  virtual bool IsLogging() const = 0;

  Template build_;
  std::string objName;
  std::vector<Node*> gos;

 private:
  void OnActivate() override;

  virtual void OnCreated(T& item) = 0;
  virtual void OnTaken(T& item) = 0;
  virtual void OnParked(T& item) = 0;
  T& Create();
  void Park(T& item);

  ObjectPool<T> pool_;
  int created_ = 0;
};

// Short notes, or heavy notes: the scene has one pool of each.
class ShortNotePool : public NotePoolBase<ShortNote> {
 public:
  static constexpr std::size_t kInitialCapacity = 25;

  // `noteParent` is the note container.
  ShortNotePool(Template build, Node& noteParent, std::string objName = "Short Note");

  ShortNote& Get(Vec2 worldPosition);
  void Release(ShortNote& instance) { Give(instance); }

  static inline bool isDebug = false;

 private:
  bool IsLogging() const override { return isDebug; }
  void OnCreated(ShortNote& note) override;
  void OnTaken(ShortNote& note) override;
  void OnParked(ShortNote& note) override;

  Node& noteParent;
};

// Long notes, each initialised for its record as it is handed out.
class LongNotePool : public NotePoolBase<LongNote> {
 public:
  static constexpr std::size_t kInitialCapacity = 10;

  LongNotePool(Template build, Node& noteParent, std::string objName = "Long Note");

  LongNote& Get(Vec2 worldPosition, const core::NoteRef& noteData);
  void Release(LongNote& instance) { Give(instance); }

  static inline bool isDebug = true;

 private:
  bool IsLogging() const override { return isDebug; }
  void OnCreated(LongNote& note) override;
  void OnTaken(LongNote& note) override;
  void OnParked(LongNote& note) override;

  Node& noteParent;
};

// The stacked layers of long notes.
class MidLayerPool : public NotePoolBase<LongNoteMidLayer> {
 public:
  static constexpr std::size_t kInitialCapacity = 50;

  explicit MidLayerPool(Template build, std::string objName = "Mid Layer");

  LongNoteMidLayer& Get(Vec2 worldPosition, Node& parent);
  void Release(LongNoteMidLayer& instance) { Give(instance); }

  static inline bool isDebug = false;

 private:
  bool IsLogging() const override { return isDebug; }
  void OnCreated(LongNoteMidLayer& layer) override;
  void OnTaken(LongNoteMidLayer& layer) override;
  void OnParked(LongNoteMidLayer& layer) override;
};

}  // namespace purrlo::notes
