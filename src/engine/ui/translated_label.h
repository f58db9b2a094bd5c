#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace purrlo::engine {

// Keeps a label showing the translation of a key. A class that derives from it and has its own
// OnActivate calls this one's too.
class TranslatedLabel : public Component {
 public:
  TranslatedLabel(Label& label, std::string key) : label_(label), key_(std::move(key)) {}

  Label& GetLabel() const { return *label_; }
  const std::string& Key() const { return key_; }
  // A different key refreshes the label at once.
  void SetKey(std::string key);

  void UpdateLocalization();
  // Writes the translation or, for null, the fallback text.
  virtual void UpdateTranslation(const std::string* translation);

  std::string fallbackText;

 protected:
  void OnActivate() override;
  virtual void OnTextSetToFallback() {}

 private:
  Ref<Label> label_;
  std::string key_;
};

}  // namespace purrlo::engine
