#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

// Two small figures that make an entrance once and then idle: one on a canvas, which enters each
// time it is shown, and one in the world, which enters when told to.
namespace purrlo::gameplay {

class CharacterIdleAction : public Component {
 public:
  CharacterIdleAction(Skeleton& skeleton, std::string animStart, std::string animIdle)
      : skeleton_(skeleton), animStart(std::move(animStart)), animIdle(std::move(animIdle)) {}

  void StartAnim();
  void StopAnim() { StopRoutines(); }
  float GetDuration(std::string_view animation) const { return skeleton_.Duration(animation); }

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  Skeleton& skeleton_;
  std::string animStart;
  std::string animIdle;
};

class EndingAnimation : public Component {
 public:
  EndingAnimation(Skeleton& skeleton, std::string animStart, std::string animIdle)
      : skeleton_(skeleton), animStart(std::move(animStart)), animIdle(std::move(animIdle)) {}

  // +1 faces right, -1 left.
  void Show(float direction);
  float GetDuration(std::string_view animation) const { return skeleton_.Duration(animation); }

 private:
  Skeleton& skeleton_;
  std::string animStart;
  std::string animIdle;
};

}  // namespace purrlo::gameplay
