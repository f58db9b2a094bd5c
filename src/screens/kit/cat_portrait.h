#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "meta/shop/character_data.h"

namespace purrlo::screens::kit {

// Shows the shop's picture of the cat that sits on one side, whichever cat that is now.
class CatPortrait : public Component {
 public:
  CatPortrait(Image& picture, bool isLeft) : picture_(picture), isLeft_(isLeft) {}

 private:
  void OnActivate() override;
  void Show(const meta::CharacterData* cat);

  Ref<Image> picture_;
  bool isLeft_;
};

// The picture over the whole of `parent`.
CatPortrait& AddCatPortrait(Node& parent, bool isLeft);

}  // namespace purrlo::screens::kit
