/*
 * Edits a label's text at its end through listeners that live in one scope: BeginEditing fills the
 * scope and EndEditing renews it. Typed text and Backspace both go through Edit, which raises
 * OnChanged, while SetText changes the label silently. The late frame step then places the caret
 * after the text and slides the label.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_router.h"

namespace purrlo::engine {
namespace {

constexpr double kBlinkSeconds = 1;

}  // namespace

TextField::TextField(Label& label, Node& caret, Node* hint)
    : label_(label), caret_(caret), hint_(hint) {
  caret.SetActive(false);
  SetText(label.Text());
}

void TextField::SetText(const std::string& text) {
  label_->SetText(text);
  if (hint_) hint_->SetActive(text.empty());
}

void TextField::BeginEditing() {
  if (std::exchange(isEditing_, true)) return;
  lastEditAt_ = Time::Now(Clock::Real);
  Input::SetTypingDuring(editing_);
  // Registered after SetTypingDuring, so nothing which that call raises can end the editing it
  // starts.
  Input::OnTypingBegins.Listen(editing_, [this] { EndEditing(); });
  Input::OnKeyDown.Listen(editing_, [this](Key key) { OnKey(key); });
  Input::OnText.Listen(editing_,
                       [this](const std::string& typed) { Edit(DecodeUtf8(Text() + typed)); });
  PointerRouter::OnPress.Listen(editing_, [this](const Node* pressed) {
    if (pressed != &GetNode()) EndEditing();
  });
}

void TextField::EndEditing() {
  isEditing_ = false;
  editing_.Renew();
}

void TextField::OnLateFrame() {
  // An edit restarts the cycle, so the caret stays lit during typing: 2.3 seconds after the last
  // edit the remainder is 0.3 and it shows, at 2.7 it is hidden.
  const double blink = std::fmod(Time::Now(Clock::Real) - lastEditAt_, kBlinkSeconds);
  caret_->SetActive(isEditing_ && blink < kBlinkSeconds / 2);
  caret_->SetPosition(label_->EndOfText());

  AnchoredRect& rect = label_->GetNode().Rect();
  const Box caret = Box::Around(label_->EndOfText(), caret_->Rect().Size());
  // A caret that ends at 112 in a rectangle that ends at 100 overhangs by 12, so the label moves
  // by -12. A caret inside gives a negative number, which the max below turns into 0.
  const Vec2 overhang{caret.max.x - rect.Local().max.x, rect.Local().min.y - caret.min.y};
  rect.SetOffset(isEditing_ ? glm::max(overhang, Vec2(0)) * Vec2(-1, 1) : Vec2(0));
}

void TextField::OnKey(Key key) {
  if (key == Key::Backspace && !Text().empty()) {
    std::u32string text = DecodeUtf8(Text());
    text.pop_back();
    Edit(std::move(text));
  }
  // Editing ends before OnSubmit is raised, so a listener may call BeginEditing again and have it
  // last.
  if (key == Key::Return || key == Key::Escape) EndEditing();
  if (key == Key::Return) OnSubmit.Raise(std::string(Text()));  // A listener may clear it.
}

void TextField::Edit(std::u32string text) {
  // Counts code points, not bytes. In a full field the typed character is cut off again, the text
  // comes out equal, and OnChanged stays silent.
  text.resize(std::min(text.size(), mostCharacters));
  const std::string edited = EncodeUtf8(text);
  lastEditAt_ = Time::Now(Clock::Real);
  if (edited == Text()) return;
  SetText(edited);
  OnChanged.Raise(edited);
}

}  // namespace purrlo::engine
