#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/base/lifetime.h"
#include "engine/base/ref.h"
#include "engine/scene/anchored_rect.h"
#include "engine/scene/routine.h"

// The scene's tree: its nodes, their components, and the engine's rule of when the components'
// hooks run. The three come to life and die together, so they are read and changed as one.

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

// A place in the scene. It owns its children and its components.
class Node final : public Tracked, public RectHolder {
 public:
  // Makes the root of a tree. Every other node comes from AddChild.
  explicit Node(std::string name, Node* parent = nullptr);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // No other node of this run has the same.
  int Id() const { return id_; }
  static int LatestId();
  static int CountAlive();

  // The tree. Later siblings are drawn above earlier ones.

  Node& AddChild(std::string name);
  Node* Parent() const { return parent_; }
  // A copy, so that a loop over it may move and destroy them.
  std::vector<Node*> Children() const;
  // Not a copy: for loops that change nothing.
  const std::vector<Node*>& ActiveChildren() const;
  // Becomes the last child of `parent`, and stays where it is in the world.
  void SetParent(Node& parent);
  // The last child, drawn over its siblings, or the first, drawn under them.
  void BringToFront();
  void SendToBack();
  // The first in tree order, this node included; null when there is none.
  Node* Find(std::string_view name);
  Node* FindTagged(std::string_view tag);

  // A node is active while it and all above it are switched on.

  bool IsActive() const { return isActive_; }
  bool IsActiveSelf() const { return isActiveSelf_; }
  void SetActive(bool isActive);
  // Inactive at once and for good, and freed at the end of the frame.
  void Destroy();

  // Components. T may be any class that they derive from.

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }

  template <typename T>
  T* Get() const {
    for (const LookUp& known : lookUps_) {
      if (known.type == &kTypeKey<T>) return static_cast<T*>(known.component);
    }
    const std::vector<T*> all = GetAll<T>();
    T* first = all.empty() ? nullptr : all.front();
    lookUps_.push_back({&kTypeKey<T>, first});
    return first;
  }

  template <typename T>
  T* GetActive() const {
    T* component = Get<T>();
    return component != nullptr && component->IsActive() ? component : nullptr;
  }

  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    for (const auto& component : components_) {
      T* match = dynamic_cast<T*>(component.get());
      if (match != nullptr && !component->isRemoved_) all.push_back(match);
    }
    return all;
  }

  // On this node or the nearest above it.
  template <typename T>
  T* GetAbove() const {
    T* own = Get<T>();
    return own != nullptr || parent_ == nullptr ? own : parent_->GetAbove<T>();
  }

  // On this node and all below it, active or not, in tree order.
  template <typename T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> all = GetAll<T>();
    for (const Node* child : Children()) {
      for (T* match : child->GetAllBelow<T>()) all.push_back(match);
    }
    return all;
  }

  // On this node and the nodes below it that are active, in tree order: what takes part in the
  // frame, without a walk through the screens that are put away.
  template <typename T>
  std::vector<T*> GetAllActiveBelow() const {
    std::vector<T*> all;
    if (IsActive()) CollectActive(all);
    return all;
  }

  // Placement within the parent. Below a canvas, the "world" is the screen in pixels.

  Vec2 Position() const { return rect_ ? rect_->PivotPosition() : position_; }
  void SetPosition(Vec2 position);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  float Rotation() const { return degrees_; }
  void SetRotation(float degrees);

  const Affine& ToWorld() const override;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);

  // The children of a node with a rectangle have one too, which fills it until told otherwise.
  bool HasRect() const { return rect_ != nullptr; }
  AnchoredRect& Rect();

 private:
  template <typename T>
  void CollectActive(std::vector<T*>& all) const {
    for (T* match : GetAll<T>()) all.push_back(match);
    for (const Node* child : ActiveChildren()) child->CollectActive(all);
  }

  friend class Component;
  friend class Hooks;

  // Only its address matters. It is not const, so that no linker folds two of them into one.
  template <typename T>
  static inline char kTypeKey = 0;

  struct LookUp {
    const void* type;
    void* component;
  };

  void Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Disown(const Node& child);
  template <typename Predicate>
  Node* FindFirst(Predicate matches);

  // Brings the subtree's activity in line with its switches, and runs the hooks that follow.
  void Settle();
  bool ShouldBeActive() const;
  void SpreadActivity(std::vector<Component*>& affected);
  void SpreadDestruction();
  void Free();
  void NotifyDestroyed();
  void Free(const Component& component);

  const AnchoredRect* ParentRect() const override;
  void MarkMoved() override;

  std::string name_;
  std::string tag_;
  int id_;

  Node* parent_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 position_{0};
  Vec2 scale_{1};
  float degrees_ = 0;
  std::unique_ptr<AnchoredRect> rect_;

  bool isActiveSelf_ = true;
  bool isActive_;
  bool isDoomed_ = false;  // Destroy was called on this very node.

  // Worked out when they are asked for.
  mutable bool hasMoved_ = true;
  mutable bool areActiveChildrenStale_ = false;
  mutable Affine toWorld_;
  mutable std::vector<Node*> activeChildren_;
  mutable std::vector<LookUp> lookUps_;
};

}  // namespace purrlo::engine
