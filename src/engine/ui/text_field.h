#pragma once

#include <string>

#include "engine/input/key.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"

namespace purrlo::engine {

// Takes typed text, at its end, from a tap on it until Return, Escape or a press elsewhere.
class TextField : public Control {
 public:
  // The label fills a clipped parent, and slides so that the end of the text stays in sight. The
  // caret is a child of the label. The hint, if there is one, shows while there is no text.
  TextField(Label& label, Node& caret, Node* hint);

  const std::string& Text() const { return label_->Text(); }
  // Without OnChanged.
  void SetText(const std::string& text);

  bool IsEditing() const { return isEditing_; }
  void BeginEditing();
  void EndEditing();

  Event<const std::string&> OnChanged;
  // On Return.
  Event<const std::string&> OnSubmit;
  std::size_t mostCharacters = 500;

 private:
  void OnTap(const Pointer&) override { BeginEditing(); }
  void OnLateFrame() override;
  void OnDeactivate() override { EndEditing(); }

  void OnKey(Key key);
  void Edit(std::u32string text);

  Ref<Label> label_;
  Ref<Node> caret_;
  Ref<Node> hint_;
  Scope editing_;
  bool isEditing_ = false;
  double lastEditAt_ = 0;
};

}  // namespace purrlo::engine
