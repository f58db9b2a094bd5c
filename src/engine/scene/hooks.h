#pragma once

#include <functional>
#include <utility>

namespace purrlo::engine {

class Component;
class Node;

// While one of these exists, new nodes and components wait. Their first hooks run when the
// outermost one ends, so that none of them meets a half-built subtree.
class Construction {
 public:
  Construction();
  ~Construction() noexcept(false);
  Construction(const Construction&) = delete;
  Construction& operator=(const Construction&) = delete;

 private:
  int exceptionsAtStart_;
  int latestIdAtStart_;
};

// Calls a template, which is a function that builds a subtree, and brings what it built to life:
//
//   auto& note = Spawn(BuildShortNote, container, theme);
template <typename Template, typename... Args>
decltype(auto) Spawn(Template&& build, Args&&... args) {
  const Construction construction;
  return std::invoke(std::forward<Template>(build), std::forward<Args>(args)...);
}

// Decides when the components' hooks run. For the engine alone.
class Hooks {
 public:
  static void RunStarts();
  static void RunFrames();
  static void RunLateFrames();
  static void FinishDestruction();

  static void Enlist(Component& component);
  // True during a construction, at the end of which the node is settled.
  static bool Postpone(Node& node);
  static void DestroyLater(Node& node);
  static void DestroyLater(Component& component);

 private:
  friend class Construction;
  static void SettlePostponed();
};

}  // namespace purrlo::engine
