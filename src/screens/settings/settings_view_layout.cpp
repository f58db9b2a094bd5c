/*
 * Builds a view that fades as a whole, with a scroll view inside it whose content is a stacked
 * column.
 */
#include "screens/settings/settings_view_layout.h"

#include "core/ui/animated_ui_fade.h"
#include "engine/draw/canvas.h"
#include "engine/ui/layout.h"

namespace purrlo::screens {

SettingsView AddSettingsView(Node& parent, std::string name, std::string scrollName,
                             const Stack::Options& column) {
  Node& view = parent.AddChild(std::move(name));
  view.Rect().Fill();
  view.Add<Group>();
  auto& element = view.Add<core::AnimatedUIFade>();
  ScrollView& scroll = AddScrollView(view, std::move(scrollName), kVertical);
  Node& content = scroll.Content();
  auto& stack = content.Add<Stack>(column);
  // The content grows with the rows that the stack holds, which gives the view its length to
  // scroll.
  content.Add<FitToContent>(kVertical);
  return {view, element, scroll, content, stack};
}

}  // namespace purrlo::screens
