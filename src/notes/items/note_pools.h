#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/records/note_data.h"
#include "core/states/game_state.h"
#include "engine/base/geometry.h"
#include "notes/items/note_pool_base.h"

namespace purrlo::notes {

class ShortNote;
class LongNote;
class LongNoteMidLayer;

// Short notes, or heavy notes: the scene has one pool of each.
class ShortNotePool : public NotePoolBase<ShortNote> {
 public:
  static constexpr std::size_t kInitialCapacity = 25;

  // `noteParent` is the note container.
  ShortNotePool(Template build, Node& noteParent, std::string objName = "Short Note");

  ShortNote& Get(Vec2 worldPosition);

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

  static inline bool isDebug = false;

 private:
  bool IsLogging() const override { return isDebug; }
  void OnCreated(LongNoteMidLayer& layer) override;
  void OnTaken(LongNoteMidLayer& layer) override;
  void OnParked(LongNoteMidLayer& layer) override;
};

}  // namespace purrlo::notes
