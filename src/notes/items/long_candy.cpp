/*
 * Redraws Candy's line each frame from its two end nodes and scrolls its texture. The parent
 * note's hit and exit events switch a flag, and while it is set the lower end is moved to the sync
 * bar's height after the line has been updated, so the line shows that height a frame later. A
 * rewind clears the flag and puts the lower end back where SetPointsLocalPosition last set it.
 */
#include "notes/items/long_candy.h"

#include <glm/geometric.hpp>

#include "engine/scene/node.h"
#include "engine/system/time.h"
#include "notes/items/long_note.h"
#include "notes/song/song_player.h"
#include "notes/tunables/gameplay_scene_tester_setting.h"

namespace purrlo::notes {

LongCandy::LongCandy(Parts parts)
    : line(parts.line),
      scrollSpeed(parts.scrollSpeed),
      textureLengthScale(parts.textureLengthScale),
      start(parts.start),
      end(parts.end),
      test(parts.test) {}

void LongCandy::OnActivate() {
  // A rewind gives the note back what the cat had eaten, and the cat lets go of it unasked.
  Follow(SongPlayer::OnRewindStarted, [this](float, float) {
    isHittingCat = false;
    if (start != nullptr) start->SetPosition(startPoint);
  });
  Node* parent = GetNode().Parent();
  LongNote* note = parent != nullptr ? parent->Get<LongNote>() : nullptr;
  // Without a LongNote as parent the line still draws and scrolls, but no bite reaches it.
  if (note == nullptr) return;
  note->OnCatHit.Listen(WhileActive(), [this] { isHittingCat = true; });
  note->OnCatExit.Listen(WhileActive(), [this] { isHittingCat = false; });
}

void LongCandy::SetPointsLocalPosition(Vec2 startLocalPosition, Vec2 endLocalPosition) {
  startPoint = startLocalPosition;
  if (start != nullptr) start->SetPosition(startLocalPosition);
  if (end != nullptr) end->SetPosition(endLocalPosition);
}

void LongCandy::SetPointWorldPosition() {
  const GameplaySceneTesterSetting* tunables = GameplaySceneTesterSetting::Instance();
  const Node* note = GetNode().Parent();
  if (tunables == nullptr || note == nullptr || start == nullptr) return;
  // Height above the note's foot: with the bar at 1 and the falling note at -2 the start goes to
  // 3, and it climbs the body as the note sinks.
  const float y = tunables->GetSyncPositionY() - note->WorldPosition().y;
  start->SetPosition({start->Position().x, y});
}

void LongCandy::OnFrame() {
  if (start == nullptr || end == nullptr || line == nullptr) return;
  if (test) {
    start->SetPosition(start->WorldPosition());
    end->SetPosition(end->WorldPosition());
  }
  if (isActive) {
    line->from = start->Position();
    line->to = end->Position();
    currentOffsetX -= Time::Delta() * scrollSpeed;
    const float length = glm::distance(start->WorldPosition(), end->WorldPosition());
    line->repeats = length * textureLengthScale;
    line->scroll = currentOffsetX;
  }
  if (isHittingCat) SetPointWorldPosition();
}

}  // namespace purrlo::notes
