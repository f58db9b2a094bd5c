#pragma once

#include <type_traits>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/scene/routine.h"

namespace purrlo::engine {

class Node;

// One behaviour or one look of a node. It is active while it is enabled and its node is active.
// The constructor only takes references and settings; work starts in the hooks.
class Component : public Tracked {
 public:
  virtual ~Component() = default;

  Node& GetNode() const { return *node_; }

  bool IsActive() const { return isActive_; }
  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);

  // Takes it off its node: inactive at once, and destroyed at the end of the frame.
  void Remove();

  // Ends when the component next becomes inactive, and is dead while it is.
  Lifetime WhileActive() const { return isActive_ ? activeScope_ : Lifetime(); }

  // Runs the routine's first step at once. It stops when the node becomes inactive, and does not
  // start on one that is.
  RunningRoutine StartRoutine(Routine routine);
  void StopRoutines() { routineScope_.Renew(); }

 protected:
  // Listens until the component next becomes inactive. Call it in OnActivate.
  template <typename... Args>
  void Follow(Event<Args...>& event, typename Event<Args...>::Handler handler) {
    event.Listen(WhileActive(), std::move(handler));
  }

 private:
  friend class Node;
  friend class Hooks;

  // Once, when the node is first active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  // Once, before its first OnFrame and before it is first drawn.
  virtual void OnStart() {}
  // A component that has no use for these two is called once and then left alone.
  virtual void OnFrame() { hasFrameHook_ = false; }
  virtual void OnLateFrame() { hasLateFrameHook_ = false; }
  virtual void OnDeactivate() {}
  // Once, and only after OnCreate.
  virtual void OnDestroy() {}

  // Runs the hooks that the state of the node now calls for.
  void Settle();
  void NotifyDestroyed();

  Node* node_ = nullptr;
  Scope activeScope_;
  Scope routineScope_;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isActive_ = false;
  bool isStarted_ = false;
  bool isRemoved_ = false;
  bool hasFrameHook_ = true;
  bool hasLateFrameHook_ = true;
};

}  // namespace purrlo::engine
