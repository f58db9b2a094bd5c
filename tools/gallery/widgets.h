#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

// The engine's controls have no look of their own. These templates give each a plain one.
namespace purrlo::gallery {

// A canvas of one colour, and the part of it that is safe to lay things out in.
Node& AddPage(Node& root, Color background);

Label& AddLabel(Node& parent, std::string text, const TextStyle& style, const Insets& margins = {});
Node& AddPanel(Node& parent, std::string name, Color color);

Button& AddButton(Node& parent, const std::string& text, Color color);
Toggle& AddToggle(Node& parent, bool isOn);
Slider& AddSlider(Node& parent, const Slider::Range& range);
Dropdown& AddDropdown(Node& parent, std::vector<Dropdown::Option> options);
TextField& AddTextField(Node& parent, std::string hint);

}  // namespace purrlo::gallery
