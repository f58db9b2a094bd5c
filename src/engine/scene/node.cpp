/*
 * Keeps the scene tree and turns changes to it into component hooks. Adding, reparenting,
 * switching and destroying nodes lead to Settle, which spreads the new activity through the
 * subtree and then lets each affected component run the hooks it needs. While a Construction
 * exists, activation waits in a list shared per run, which the outermost one works off.
 * Destruction switches things off and lists them at once, and FinishDestruction frees them.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/active_set.h"

namespace purrlo::engine {
namespace {

struct Census {
  int made = 0;
  int alive = 0;
};
PerRun<Census> census;

// What waits for the hooks to run.
struct State {
  ActiveSet<Component> starting;
  ActiveSet<Component> frame;
  ActiveSet<Component> lateFrame;

  int constructions = 0;
  std::vector<Ref<Node>> postponed;

  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
};
PerRun<State> state;

}  // namespace

// A root is active from birth. A child starts inactive, so that the Settle in AddChild finds a
// change to spread.
Node::Node(std::string name, Node* parent)
    : name_(std::move(name)), id_(++census->made), parent_(parent), isActive_(parent == nullptr) {
  ++census->alive;
}

Node::~Node() {
  --census->alive;
}

int Node::LatestId() {
  return census->made;
}

int Node::CountAlive() {
  return census->alive;
}

Node& Node::AddChild(std::string name) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name), this));
  if (HasRect()) child.Rect();
  child.Settle();
  return child;
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  for (const auto& child : children_) {
    if (!child->isDoomed_) children.push_back(child.get());
  }
  return children;
}

const std::vector<Node*>& Node::ActiveChildren() const {
  if (std::exchange(areActiveChildrenStale_, false)) {
    activeChildren_.clear();
    for (const auto& child : children_) {
      if (child->isActive_) activeChildren_.push_back(child.get());
    }
  }
  return activeChildren_;
}

void Node::SetParent(Node& parent) {
  // Checked before anything changes, so a refused move leaves the tree as it was.
  for (const Node* above = &parent; above != nullptr; above = above->parent_) {
    if (above == this) throw std::logic_error('"' + name_ + "\" cannot be put below itself");
  }
  // Read under the old parent and set again after MarkMoved. Rotation and scale stay local values,
  // so their effect in the world can change.
  const Vec2 place = WorldPosition();
  parent.children_.push_back(parent_->Disown(*this));
  // SpreadActivity marks this list only when the node's activity changes, which it does not
  // between two active parents.
  parent.areActiveChildrenStale_ = true;
  parent_ = &parent;
  // A move can lead into a doomed subtree or out of one, so the marks may have to be set or
  // cleared.
  if (IsDestroyed() != parent.IsDestroyed()) SpreadDestruction();
  if (parent.HasRect()) Rect();
  MarkMoved();
  SetWorldPosition(place);
  Settle();
}

void Node::BringToFront() {
  parent_->children_.push_back(parent_->Disown(*this));
}

void Node::SendToBack() {
  std::unique_ptr<Node> owned = parent_->Disown(*this);
  parent_->children_.insert(parent_->children_.begin(), std::move(owned));
}

std::unique_ptr<Node> Node::Disown(const Node& child) {
  const auto place = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> owned = std::move(*place);
  children_.erase(place);
  areActiveChildrenStale_ = true;
  return owned;
}

template <typename Predicate>
Node* Node::FindFirst(Predicate matches) {
  // A doomed node hides its whole subtree from the search.
  if (isDoomed_) return nullptr;
  if (matches(*this)) return this;
  for (const auto& child : children_) {
    if (Node* found = child->FindFirst(matches)) return found;
  }
  return nullptr;
}

Node* Node::Find(std::string_view name) {
  return FindFirst([name](const Node& node) { return node.name_ == name; });
}

Node* Node::FindTagged(std::string_view tag) {
  return FindFirst([tag](const Node& node) { return node.HasTag(tag); });
}

void Node::SetActive(bool isActive) {
  if (std::exchange(isActiveSelf_, isActive) != isActive) Settle();
}

void Node::Destroy() {
  if (std::exchange(isDoomed_, true)) return;
  Hooks::DestroyLater(*this);
  // Deactivation comes before the destroyed marks, so OnDeactivate runs while they are not yet
  // spread.
  Settle();
  SpreadDestruction();
}

void Node::SpreadDestruction() {
  SetDestroyed(isDoomed_ || parent_->IsDestroyed());
  for (const auto& component : components_) {
    component->SetDestroyed(IsDestroyed() || component->isRemoved_);
  }
  for (const auto& child : children_) child->SpreadDestruction();
}

void Node::Adopt(std::unique_ptr<Component> component) {
  Component& adopted = *components_.emplace_back(std::move(component));
  adopted.node_ = this;
  // Look-ups remember a failed search as null too, so a new component can make them wrong.
  lookUps_.clear();
  adopted.Settle();
}

bool Node::ShouldBeActive() const {
  return isActiveSelf_ && !isDoomed_ && (parent_ == nullptr || parent_->isActive_);
}

void Node::Settle() {
  // Only switching on can wait. Switching off goes ahead even during a construction.
  if (ShouldBeActive() && Hooks::Postpone(*this)) return;
  // The whole subtree is switched before any hook runs, so that each of them sees it settled.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Settle();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool wasActive = std::exchange(isActive_, ShouldBeActive());
  // Gathered even if the node's activity is unchanged: a component added to an active node during
  // a construction still waits for its first hooks.
  for (const auto& component : components_) {
    if (!isActive_) component->StopRoutines();
    affected.push_back(component.get());
  }
  if (wasActive == isActive_) return;

  if (parent_ != nullptr) parent_->areActiveChildrenStale_ = true;
  for (const auto& child : children_) {
    // ShouldBeActive reads the parent's isActive_, so a node must be updated before its children.
    if (child->isActive_ != child->ShouldBeActive()) child->SpreadActivity(affected);
  }
}

// The hooks run while the subtree is whole. Disown's result is then dropped, which deletes this
// node, so nothing may follow it.
void Node::Free() {
  NotifyDestroyed();
  parent_->Disown(*this);
}

// OnDestroy may add to the tree or move parts of it away.
void Node::NotifyDestroyed() {
  // By index, since OnDestroy may add a component and so move the vector's storage.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->NotifyDestroyed();
  std::vector<Node*> children;
  for (const auto& child : children_) children.push_back(child.get());
  for (Node* child : children) {
    if (child->parent_ == this) child->NotifyDestroyed();
  }
}

void Node::Free(const Component& component) {
  std::erase_if(components_, [&](const auto& owned) { return owned.get() == &component; });
}

void Node::SetPosition(Vec2 position) {
  if (rect_) {
    // Shifts the offset by what the pivot lacks: with offset 10 and the pivot at 25, a wanted 40
    // gives 10 + 40 - 25 = 25.
    rect_->SetOffset(rect_->Offset() + position - rect_->PivotPosition());
  } else if (std::exchange(position_, position) != position) {
    MarkMoved();
  }
}

void Node::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) MarkMoved();
}

void Node::SetRotation(float degrees) {
  if (std::exchange(degrees_, degrees) != degrees) MarkMoved();
}

const Affine& Node::ToWorld() const {
  if (hasMoved_) {
    // Asking the parent first clears the marks from the top down, so no clean node has a marked
    // one above it. MarkMoved's early return depends on that.
    const Affine parentToWorld = parent_ != nullptr ? parent_->ToWorld() : Affine();
    if (rect_) rect_->Resolve();
    hasMoved_ = false;
    toWorld_ = parentToWorld * Affine::From(Position(), degrees_, scale_);
  }
  return toWorld_;
}

void Node::SetWorldPosition(Vec2 position) {
  SetPosition(parent_ != nullptr ? parent_->ToWorld().Inverse() * position : position);
}

AnchoredRect& Node::Rect() {
  if (!rect_) {
    rect_ = std::make_unique<AnchoredRect>(*this, position_);
    MarkMoved();
    for (const auto& child : children_) child->Rect();
  }
  return *rect_;
}

const AnchoredRect* Node::ParentRect() const {
  return parent_ != nullptr ? parent_->rect_.get() : nullptr;
}

// Below a marked node all are marked already, so a subtree that nobody looks at is never walked.
void Node::MarkMoved() {
  if (std::exchange(hasMoved_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}

// Components.

void Component::SetEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  if (node_ != nullptr) Settle();
}

void Component::Remove() {
  if (std::exchange(isRemoved_, true)) return;
  node_->lookUps_.clear();
  Hooks::DestroyLater(*this);
  Settle();
  StopRoutines();
  SetDestroyed(true);
}

RunningRoutine Component::StartRoutine(Routine routine) {
  // A disabled component may still start one. A refused routine is destroyed without having taken
  // a step.
  if (!node_->IsActive() || isRemoved_) {
    Log::Warning("A routine cannot start on \"{}\", which is inactive", node_->Name());
    return {};
  }
  return Routines::Start(routineScope_, std::move(routine));
}

// Any hook may switch the node again, so the state is read afresh after each.
void Component::Settle() {
  const auto isInPlay = [this] { return node_->IsActive() && !isRemoved_; };
  // A disabled component waits as well, since its OnCreate may be due.
  if (!isActive_ && isInPlay() && Hooks::Postpone(*node_)) return;

  if (isInPlay() && !std::exchange(isCreated_, true)) OnCreate();

  const bool shouldBeActive = isInPlay() && isEnabled_;
  // Stored before the hook runs, so that a Settle from within the hook compares with the new state
  // and does not repeat it.
  if (std::exchange(isActive_, shouldBeActive) == shouldBeActive) return;
  if (shouldBeActive) {
    Hooks::Enlist(*this);
    OnActivate();
  } else {
    // Ends what is bound to WhileActive before OnDeactivate runs.
    activeScope_.Renew();
    OnDeactivate();
  }
}

void Component::NotifyDestroyed() {
  isRemoved_ = true;
  // A component that was never created gets no OnDestroy, and a second call does nothing.
  if (std::exchange(isCreated_, false)) OnDestroy();
}

// Hooks.

Construction::Construction()
    : exceptionsAtStart_(std::uncaught_exceptions()), latestIdAtStart_(Node::LatestId()) {
  ++state->constructions;
}

Construction::~Construction() noexcept(false) {
  // Counted down first, or the hooks run below would only be postponed again.
  const bool isOutermost = --state->constructions == 0;
  // Compared with the count at the start, since a construction may itself begin while an exception
  // unwinds the stack.
  if (std::uncaught_exceptions() == exceptionsAtStart_) {
    if (isOutermost) Hooks::SettlePostponed();
    return;
  }
  // The template has failed, and what it left half built must never come to life.
  for (const Ref<Node>& node : std::vector(state->postponed)) {
    // If the latest id was 40 at the start, nodes 41 and 42 are destroyed, while an older node 12
    // that was merely given a component stays.
    if (node && node->Id() > latestIdAtStart_) node->Destroy();
  }
}

bool Hooks::Postpone(Node& node) {
  if (state->constructions == 0) return false;
  state->postponed.emplace_back(node);
  return true;
}

void Hooks::SettlePostponed() {
  std::vector<Component*> affected;
  for (const Ref<Node>& node : std::exchange(state->postponed, {})) {
    // A node can be listed twice. Its components are then settled twice, and the second time finds
    // nothing to do.
    if (node) node->SpreadActivity(affected);
  }
  for (Component* component : affected) component->Settle();
}

void Hooks::Enlist(Component& component) {
  if (!component.isStarted_) {
    state->starting.Add(component);
    return;
  }
  if (component.hasFrameHook_) state->frame.Add(component);
  if (component.hasLateFrameHook_) state->lateFrame.Add(component);
}

void Hooks::RunStarts() {
  while (!state->starting.IsEmpty()) {
    // OnStart may activate more components. They join a fresh set, not the one being walked, and
    // still start within this call.
    std::exchange(state->starting, {}).ForEach([](Component& component) {
      // Set before Enlist, which would otherwise put the component back among the starting ones
      // without end.
      component.isStarted_ = true;
      Enlist(component);
      component.OnStart();
    });
  }
}

void Hooks::RunFrames() {
  state->frame.RemoveIf([](const Component& component) { return !component.hasFrameHook_; });
  state->frame.ForEach([](Component& component) { component.OnFrame(); });
}

void Hooks::RunLateFrames() {
  state->lateFrame.RemoveIf([](const Component& each) { return !each.hasLateFrameHook_; });
  state->lateFrame.ForEach([](Component& component) { component.OnLateFrame(); });
}

void Hooks::DestroyLater(Node& node) {
  state->doomedNodes.emplace_back(node);
}

void Hooks::DestroyLater(Component& component) {
  state->doomedComponents.emplace_back(component);
}

void Hooks::FinishDestruction() {
  // OnDestroy may destroy more.
  while (!state->doomedNodes.empty() || !state->doomedComponents.empty()) {
    // A routine's locals may still refer to its component.
    Routines::FreeEnded();
    // Components go before nodes, since each needs its node in order to be freed.
    for (const Ref<Component>& component : std::exchange(state->doomedComponents, {})) {
      component->NotifyDestroyed();
      component->GetNode().Free(*component);
    }
    for (const Ref<Node>& node : std::exchange(state->doomedNodes, {})) {
      // A doomed node may already be gone with a doomed one above it.
      if (node) node->Free();
    }
    // Drops components that were removed during the nodes' hooks and then freed with their node.
    std::erase_if(state->doomedComponents, [](const auto& component) { return !component; });
  }
}

}  // namespace purrlo::engine
