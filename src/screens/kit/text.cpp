#include "screens/kit/text.h"

#include "engine/ui/translated_label.h"

namespace purrlo::screens::kit {
namespace {

// Shows a key's translation in the current language, or a text as it stands.
class KitText : public TranslatedLabel, public core::TextFace {
 public:
  using TranslatedLabel::TranslatedLabel;

  void ShowKey(const std::string& key) override { SetKey(key); }
  void ShowText(const std::string& text) override {
    fallbackText = text;
    SetKey("");
    UpdateLocalization();
  }
};

}  // namespace

core::TextFace& AddText(Node& parent, const std::string& key, const TextStyle& style,
                        const Insets& margins) {
  Node& node = parent.AddChild("Text");
  node.Rect().Fill(margins);
  return node.Add<KitText>(node.Add<Label>("", style), key);
}

}  // namespace purrlo::screens::kit
