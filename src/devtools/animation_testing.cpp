/*
 * Drives one cat through its animations from keys and buttons, both of which end in RunAction. The
 * start fills the cat list, then spawns a legend line and a button for each entry of kKeyMap, then
 * selects the first cat. Each frame looks at the keys and compares the skeleton's sheets with
 * those listed. Every choice of a cat, by list or arrow, goes through OnSkinSelect, which keeps
 * the index, the name and the dropdown together.
 */
#include "devtools/animation_testing.h"

#include <fmt/core.h>

#include "core/game_system.h"
#include "core/popups/load_behind_loading.h"
#include "core/sound/sound_manager.h"
#include "engine/base/enum_names.h"
#include "engine/input/input.h"
#include "engine/motion/tweening.h"
#include "engine/scene/node.h"
#include "meta/shop/shop_manager.h"
#include "meta/tower/building_manager.h"

namespace purrlo::devtools {

using core::ItemUnlockType;
using core::LogLevel;

std::vector<std::string> SheetsOf(const Skeleton& skeleton) {
  // A skin that the rig does not know gives an empty list.
  const Rig::Skin* skin = skeleton.GetRig().FindSkin(skeleton.Skin());
  return skin != nullptr ? skin->sheets : std::vector<std::string>();
}

AnimationTesting::AnimationTesting(Parts parts) : parts_(std::move(parts)) {}

void AnimationTesting::OnActivate() {
  core::BackPressHandler::AddListener(*this, *this);
}

void AnimationTesting::OnDeactivate() {
  core::BackPressHandler::RemoveListener(*this);
}

void AnimationTesting::OnStart() {
  // Before SelectCharacter below, which does nothing while the list of cats is empty.
  ListCharacters();
  BuildKeysAndButtons();
  parts_.skinSelect.OnChanged.Listen(*this, [this](int index) { OnSkinSelect(index); });
  SelectCharacter(0);
}

void AnimationTesting::ListCharacters() {
  std::vector<Dropdown::Option> skinNames;
  for (const auto& cat : meta::ShopManager::Characters()) {
    if (cat->unlockType == ItemUnlockType::NotAvailable) continue;
    // Added in the same step as its option, so that an index from the dropdown is also an index
    // into listData, with the unavailable cats left out of both.
    listData.push_back(cat.get());
    skinNames.push_back({.text = cat->title});
  }
  parts_.skinSelect.SetOptions(std::move(skinNames));
}

void AnimationTesting::BuildKeysAndButtons() {
  for (const auto& [key, action] : kKeyMap) {
    // Taken from the map, so that OnFrame watches for the release of the very key that starts the
    // long eat.
    if (action == CharacterAction::EatLong) eatLongKey = key;
    const std::string name(NameOf(action));

    KeyMapGuide& guide = Spawn(parts_.keyTemplate, parts_.descriptionGroup);
    guide.GetNode().SetActive(true);
    guide.key.SetText(std::string(NameOf(key)));
    guide.action.SetText(name);

    ActionButton& button = Spawn(parts_.buttonTemplate, parts_.buttonGroup);
    button.GetNode().SetName(name);
    button.label.SetTextLocalized(name);
    button.action = action;
    button.onClick = [this](CharacterAction clicked) { OnButtonClick(clicked); };
  }
}

void AnimationTesting::RunAction(CharacterAction action) {
  switch (action) {
    case CharacterAction::IdleStart:
      parts_.character.IdleStart();
      break;
    case CharacterAction::IdlePlaying:
      parts_.character.IdlePlaying();
      break;
    case CharacterAction::EatShot:
      parts_.character.EatShotWithSpeed(1);
      break;
    case CharacterAction::EatLong:
      parts_.character.EatLongStart();
      break;
    case CharacterAction::MissObject:
      parts_.character.MissObject();
      break;
    case CharacterAction::Happy:
      parts_.character.HappyNoLoop();
      break;
    case CharacterAction::Cry:
      parts_.character.CryLoudly();
      break;
    case CharacterAction::Listening:
      parts_.character.ShowLoading();
      break;
    case CharacterAction::Action:
      parts_.character.RunAction();
      break;
  }
}

void AnimationTesting::OnButtonClick(CharacterAction action) {
  // A second click of EatLong puts the end off; any other click drops it.
  Tweens::Kill(std::string(kTweenId));
  if (action == CharacterAction::EatLong) {
    // A click has no release to wait for, so a timer ends the eat, as letting go of the key does
    // in OnFrame.
    tween::After(*this, kEatLongSeconds, [this] { parts_.character.EatLongEnd(); })
        .RealTime()
        .Id(std::string(kTweenId));
  }
  RunAction(action);
}

void AnimationTesting::SelectCharacter(int index) {
  const int count = static_cast<int>(listData.size());
  if (count == 0) return;
  // Past the end means the first cat, however far past: with 5 cats, 5 and 7 both give 0, and -1
  // gives 4.
  if (index >= count) index = 0;
  if (index < 0) index = count - 1;
  OnSkinSelect(index);
}

void AnimationTesting::OnSkinSelect(int index) {
  if (index < 0 || index >= static_cast<int>(listData.size())) return;
  currentCharacter = index;
  const meta::CharacterData& cat = *listData[index];
  // A failed skin is only logged. The name and the list still move on to the chosen cat, so the
  // arrows can step past it.
  if (!parts_.character.SetSkin(cat)) {
    core::GameSystem::Log(fmt::format("No skin {} for the animation test", cat.skinName),
                          LogLevel::Warning);
  }
  parts_.character.IdleStart();
  parts_.characterName.SetText(cat.skinName);
  meshRenderer = parts_.character.ActiveCharacter();
  // The arrows choose too, and the list shows what they chose.
  parts_.skinSelect.ChooseQuietly(index);
}

void AnimationTesting::OnFrame() {
  const bool isEatLongKeyDown = Input::IsHeld(eatLongKey);
  // Only on the frame in which the key goes from held to not held. It comes before RunPressedKeys,
  // so that an action pressed in that same frame is played after the end and not cut off by it.
  if (isEatLongKeyHeld && !isEatLongKeyDown) parts_.character.EatLongEnd();
  isEatLongKeyHeld = isEatLongKeyDown;
  RunPressedKeys();
  SelectByArrows();
  CheckMaterials();
}

void AnimationTesting::RunPressedKeys() {
  for (const auto& [key, action] : kKeyMap) {
    if (!Input::WasPressed(key)) continue;
    RunAction(action);
    // One action a frame: with Digit1 and Digit4 pressed together, only IdleStart runs.
    return;
  }
}

void AnimationTesting::SelectByArrows() {
  if (Input::WasPressed(Key::Right)) {
    NextCharacter();
  } else if (Input::WasPressed(Key::Left)) {
    PreviousCharacter();
  }
}

void AnimationTesting::CheckMaterials() {
  const gameplay::SkeletonComponent* skeleton = meshRenderer.Get();
  if (skeleton == nullptr) return;
  std::vector<std::string> materials = SheetsOf(skeleton->GetSkeleton());
  // The comparison runs every frame, but the lines are destroyed and spawned again only when the
  // sheets or their order differ.
  if (materials != currentMaterials) RebuildMaterialList(std::move(materials));
}

void AnimationTesting::RebuildMaterialList(std::vector<std::string> materials) {
  currentMaterials = std::move(materials);
  std::vector<Node*> lines = parts_.materialsGroup.Children();
  // Walks its own vector of pointers, so destroying a line does not disturb the loop.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) (*line)->Destroy();
  for (const std::string& sheet : currentMaterials) {
    KeyMapGuide& guide = Spawn(parts_.keyTemplate, parts_.materialsGroup);
    guide.GetNode().SetActive(true);
    guide.key.SetText(sheet);
    // A sheet has no action beside it, so only the key's label is used.
    guide.action.GetNode().SetActive(false);
  }
}

void AnimationTesting::OnBack() {
  // A second tap would load the main scene again over the first load.
  if (isLeaving) return;
  core::SoundManager::PlayClickSfx();
  // Keeps the result of the call, so that after a false one the button can be tried again.
  isLeaving = core::LoadSceneBehindLoading(core::SceneName::Main, core::SceneName::Main,
                                           [] { meta::BuildingManager::SetLastStar(-1); });
}

bool AnimationTesting::OnBackPress() {
  OnBack();
  return false;
}

}  // namespace purrlo::devtools
