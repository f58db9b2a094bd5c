#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "gameplay/lives/life_icon.h"
#include "gameplay/scene/life_row.h"

namespace purrlo::gameplay {

// The lives of the song as a row of hearts, one for each life of the song's total, with the lost
// ones greyed out. The gameplay scene's manager tells it of every change; the row hands itself to
// the manager when it is made, so it is made after the manager, as the interface is after the
// world.
class LifeManager : public Component, public LifeRow {
 public:
  // Builds one heart in the row.
  using IconTemplate = std::function<LifeIcon&(Node& row)>;

  explicit LifeManager(IconTemplate lifeIcon) : lifeIcon(std::move(lifeIcon)) {}

  // A full row of `maxLife` hearts; a single life shows none.
  void Initialize(int maxLife) override;
  // The first `life` hearts full, the others lost.
  void SetLife(int life) override;
  // A full row of the lives setting.
  void ResetToMax() override;

  const std::vector<Ref<LifeIcon>>& Icons() const { return listLifes; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  IconTemplate lifeIcon;
  std::vector<Ref<LifeIcon>> listLifes;
};

}  // namespace purrlo::gameplay
