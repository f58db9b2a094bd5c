#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/popups/back_press_handler.h"
#include "devtools/action_button.h"
#include "devtools/character_action.h"
#include "devtools/key_map_guide.h"
#include "engine/base/ref.h"
#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "gameplay/cats/character_animation.h"
#include "meta/shop/character_data.h"

namespace purrlo::devtools {

// The scene "Animation Testing": every cat of the shop in each of its animations, played from the
// buttons or from the digits 1 to 9, the cat chosen from the list or by the arrows, and the list of
// the picture sheets that the cat's skeleton draws it with. The back button and the back key lead
// home.
class AnimationTesting : public Component, public core::IBackPressListener {
 public:
  using KeyTemplate = std::function<KeyMapGuide&(Node& parent)>;
  using ButtonTemplate = std::function<ActionButton&(Node& parent)>;

  // The digits, in the order in which they are looked at: of two pressed in one frame, the first
  // of these counts.
  static constexpr std::array<std::pair<Key, CharacterAction>, 9> kKeyMap{{
      {Key::Digit1, CharacterAction::IdleStart},
      {Key::Digit2, CharacterAction::IdlePlaying},
      {Key::Digit3, CharacterAction::EatShot},
      {Key::Digit4, CharacterAction::EatLong},
      {Key::Digit5, CharacterAction::MissObject},
      {Key::Digit6, CharacterAction::Cry},
      {Key::Digit7, CharacterAction::Happy},
      {Key::Digit8, CharacterAction::Listening},
      {Key::Digit9, CharacterAction::Action},
  }};
  // What the delayed end of a long eat is known by.
  static constexpr const char* kTweenId = "tweenId";
  // Real seconds from a click of EatLong to the end of the long eat.
  static constexpr float kEatLongSeconds = 1;

  struct Parts {
    gameplay::CharacterAnimation& character;
    Dropdown& skinSelect;
    KeyTemplate keyTemplate;
    // The key legend's lines go here, and the pictures' lines there.
    Node& descriptionGroup;
    Node& materialsGroup;
    Label& characterName;
    ButtonTemplate buttonTemplate;
    Node& buttonGroup;
  };

  explicit AnimationTesting(Parts parts);

  void RunAction(CharacterAction action);
  void OnButtonClick(CharacterAction action);
  // Wraps round at both ends of the list.
  void SelectCharacter(int index);
  void OnSkinSelect(int index);
  void NextCharacter() { SelectCharacter(currentCharacter + 1); }
  void PreviousCharacter() { SelectCharacter(currentCharacter - 1); }
  void OnBack();
  bool OnBackPress() override;

  // The shop's cats that can be tried, in its order.
  const std::vector<const meta::CharacterData*>& ListData() const { return listData; }
  int CurrentCharacter() const { return currentCharacter; }

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnStart() override;
  void OnFrame() override;

  void ListCharacters();
  void BuildKeysAndButtons();
  void RunPressedKeys();
  void SelectByArrows();
  void CheckMaterials();
  void RebuildMaterialList(std::vector<std::string> materials);

  Parts parts_;

  // The skeleton that the cat is drawn with now.
  Ref<gameplay::SkeletonComponent> meshRenderer;
  std::vector<const meta::CharacterData*> listData;
  Key eatLongKey = Key::Digit4;
  // Held in the last frame.
  bool isEatLongKeyHeld = false;
  int currentCharacter = 0;
  std::vector<std::string> currentMaterials;
  bool isLeaving = false;
};

// The picture sheets that a skeleton draws its skin from, in the order in which it looks for a
// part on them.
std::vector<std::string> SheetsOf(const Skeleton& skeleton);

}  // namespace purrlo::devtools
