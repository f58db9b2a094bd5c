#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace purrlo::engine {

// Picks one of a few options from a list that opens beside it, above all else on its canvas.
class Dropdown : public Control {
 public:
  struct Option {
    std::string text;
    Sprite picture;
  };

  struct Look {
    // Shows the chosen option on the closed control.
    std::function<void(const Option&)> showChoice;
    // Dresses the open list, and returns the node to put its rows in.
    std::function<Node&(Node& list)> buildList;
    std::function<Button&(Node& rows, const Option&, bool isChosen)> buildRow;
  };

  Dropdown(Look look, float listHeight) : listHeight(listHeight), look_(std::move(look)) {}

  const std::vector<Option>& Options() const { return options_; }
  void SetOptions(std::vector<Option> options);

  int Choice() const { return choice_; }
  void Choose(int index);
  // Without OnChanged.
  void ChooseQuietly(int index);

  bool IsOpen() const { return overlay_ && overlay_->IsActive(); }
  void Close();

  Event<int> OnChanged;
  // Less where the canvas has no room for it.
  float listHeight;

 private:
  void OnTap(const Pointer&) override;
  void OnDeactivate() override { Close(); }

  void BuildOverlay(Node& canvas);
  void PlaceList(Node& list) const;

  Look look_;
  std::vector<Option> options_;
  int choice_ = 0;
  Ref<Node> overlay_;
};

}  // namespace purrlo::engine
