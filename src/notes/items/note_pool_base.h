#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object_pool.h"
#include "engine/scene/node.h"

namespace purrlo::notes {

// Where created and returned items wait, far outside the play area.
inline constexpr Vec2 kReleasePosition{9999, 9999};

// Hands out ready notes and takes them back, so that no scene object is made or destroyed in play
// while the pool holds enough. Made items wait at the parking spot; on Home the parked ones are
// destroyed, so that memory is given back between songs. `T` is the item's component, which keeps
// the pool that made it to go back to. Its members are defined with the pools of the three kinds of
// item, in note_pools.cpp.
template <typename T>
class NotePoolBase : public Component {
 public:
  // Builds one item under `parent`, the pool's own node.
  using Template = std::function<T&(Node& parent)>;

  static constexpr std::size_t kMostKept = 10000;

  NotePoolBase(Template build, std::string objName, std::size_t initialCapacity);

  // Takes back an item that leaves play.
  void Release(T& item) { pool_.Release(item); }
  // Items made so far, for the tests and the benchmarks.
  int CreatedCount() const { return created_; }

 protected:
  T& Take();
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

}  // namespace purrlo::notes
