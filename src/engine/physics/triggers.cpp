#include "engine/physics/triggers.h"

#include <algorithm>
#include <deque>

#include "engine/base/per_run.h"
#include "engine/scene/active_set.h"
#include "engine/scene/node.h"

namespace purrlo::engine {
namespace {

struct Contact {
  BoxTrigger* trigger;
  BoxCollider* collider;

  bool operator==(const Contact&) const = default;
};

struct State {
  ActiveSet<BoxTrigger> triggers;
  ActiveSet<BoxCollider> colliders;
  std::vector<Contact> contacts;

  std::deque<Contact> untoldExits;
  bool isTelling = false;
};
PerRun<State> state;

bool IsOpen(const Contact& contact) {
  return std::ranges::count(state->contacts, contact) > 0;
}

// A listener that switches its collider off ends the contact. That exit waits until every
// listener has heard what is being told now, so that none hears of the exit before the entry.
void TellExits() {
  if (std::exchange(state->isTelling, true)) return;
  while (!state->untoldExits.empty()) {
    const Contact contact = state->untoldExits.front();
    state->untoldExits.pop_front();
    contact.trigger->OnExit.Raise(contact.collider->GetNode());
  }
  state->isTelling = false;
}

void Tell(const Event<Node&>& event, const Contact& contact) {
  state->isTelling = true;
  event.Raise(contact.collider->GetNode());
  state->isTelling = false;
  TellExits();
}

template <typename Predicate>
void EndContacts(Predicate hasEnded) {
  std::ranges::copy_if(state->contacts, std::back_inserter(state->untoldExits), hasEnded);
  std::erase_if(state->contacts, hasEnded);
  TellExits();
}

// At which share of the frame `moving` first overlapped `still`, having come by `travel`.
std::optional<float> FirstOverlap(const Box& still, const Box& moving, Vec2 travel) {
  float from = 0;
  float until = 1;
  for (const int axis : {0, 1}) {
    // The two overlap on this axis while the way still to go lies between these.
    const float least = moving.min[axis] - still.max[axis];
    const float most = moving.max[axis] - still.min[axis];
    if (travel[axis] == 0) {
      if (least >= 0 || most <= 0) return std::nullopt;
      continue;
    }
    const float one = 1 - least / travel[axis];
    const float other = 1 - most / travel[axis];
    from = std::max(from, std::min(one, other));
    until = std::min(until, std::max(one, other));
  }
  return from < until ? std::optional(from) : std::nullopt;
}

}  // namespace

Box BoxShape::WorldBounds() const {
  return GetNode().ToWorld() * Box::Around(offset, size);
}

void BoxShape::Measure() {
  bounds_ = WorldBounds();
  travel_ = bounds_.Center() - previousCenter_.value_or(bounds_.Center());
  previousCenter_ = bounds_.Center();
}

void BoxCollider::OnActivate() {
  ForgetMotion();
  state->colliders.Add(*this);
}

void BoxCollider::OnDeactivate() {
  EndContacts([this](const Contact& contact) { return contact.collider == this; });
}

void BoxTrigger::OnActivate() {
  ForgetMotion();
  state->triggers.Add(*this);
}

void BoxTrigger::OnDeactivate() {
  EndContacts([this](const Contact& contact) { return contact.trigger == this; });
}

void Triggers::ForgetMotionBelow(const Node& node) {
  for (BoxShape* shape : node.GetAllBelow<BoxShape>()) shape->ForgetMotion();
}

void Triggers::Check() {
  state->triggers.ForEach([](BoxShape& shape) { shape.Measure(); });
  state->colliders.ForEach([](BoxShape& shape) { shape.Measure(); });

  // Found before any listener runs and moves things, and before the parted contacts are gone:
  // those overlapped during this frame too, and must not begin again.
  struct Meeting {
    Contact contact;
    Lifetime triggerActive;
    Lifetime colliderActive;
    float when;
  };
  std::vector<Meeting> meetings;
  state->triggers.ForEach([&](BoxTrigger& trigger) {
    state->colliders.ForEach([&](BoxCollider& collider) {
      const Vec2 travel = collider.travel_ - trigger.travel_;
      const auto when = FirstOverlap(trigger.bounds_, collider.bounds_, travel);
      const Contact contact{&trigger, &collider};
      if (!when || IsOpen(contact) || trigger.bounds_.IsEmpty() || collider.bounds_.IsEmpty())
        return;
      meetings.push_back({contact, trigger.WhileActive(), collider.WhileActive(), *when});
    });
  });
  std::ranges::stable_sort(meetings, {}, &Meeting::when);

  EndContacts([](const Contact& contact) {
    return !contact.trigger->bounds_.Overlaps(contact.collider->bounds_);
  });
  for (const Contact& contact : std::vector(state->contacts)) {
    if (IsOpen(contact)) Tell(contact.trigger->OnStay, contact);
  }
  for (const Meeting& meeting : meetings) {
    if (!meeting.triggerActive.IsAlive() || !meeting.colliderActive.IsAlive()) continue;
    state->contacts.push_back(meeting.contact);
    Tell(meeting.contact.trigger->OnEnter, meeting.contact);
  }
}

}  // namespace purrlo::engine
