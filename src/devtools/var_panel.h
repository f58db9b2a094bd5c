#pragma once

#include "core/controls/button_base.h"
#include "devtools/tuning_rows.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

// The three widgets of the tuning panel's rows. Each is bound to one tunable by its row of the
// table, reads it once as it starts and writes it at every change, so that the play takes the
// value at its next read and the scene made anew takes them all. A value changed elsewhere while
// the panel is open shows only in the next scene.
namespace purrlo::devtools {

// A number picked by a slider, shown beside the caption.
class VarPanelSlider : public Component {
 public:
  struct Parts {
    Label& varNameText;
    Slider& slider;
    Label& varDisplayText;
  };

  VarPanelSlider(const tuning::Row& row, Parts parts) : row_(row), parts_(parts) {}

  void OnSliderValueChanged(float newValue);

 private:
  void OnCreate() override;
  void OnStart() override;

  const tuning::Row& row_;
  Parts parts_;
};

// A switch.
class VarPanelToggle : public Component {
 public:
  struct Parts {
    Label& varNameText;
    Toggle& toggle;
  };

  VarPanelToggle(const tuning::Row& row, Parts parts) : row_(row), parts_(parts) {}

  bool IsOn() const { return isOn; }
  void OnToggleValueChanged(bool newValue);

 private:
  void OnCreate() override;
  void OnStart() override;

  const tuning::Row& row_;
  Parts parts_;
  bool isOn = false;
};

// A button that shows the number and opens a field in which to type another, which its OK button
// takes when it is above 0.
class VarPanelPrompt : public Component {
 public:
  struct Parts {
    Label& varNameText;
    core::ButtonBase& promptButton;
    Label& promptButtonText;
    TextField& inputField;
    core::ButtonBase& okButton;
    // The line of the field and its OK button, which shows while the number is being edited.
    Node& editor;
  };

  VarPanelPrompt(const tuning::Row& row, Parts parts) : row_(row), parts_(parts) {}

  void OnPromptButtonClicked();
  // Text that is no number leaves everything as it is, the field open.
  void OnFinishEditVar();

 private:
  void OnCreate() override;
  void OnStart() override;

  void ShowEditing(bool isEditing);

  const tuning::Row& row_;
  Parts parts_;
  float varValue = 0;
};

}  // namespace purrlo::devtools
