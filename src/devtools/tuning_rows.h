#pragma once

#include <type_traits>

#include "notes/tunables/gameplay_scene_tester_setting.h"

// The rows of the gameplay tuning panel, as data: the tunable that each row reads and writes, the
// widget that edits it, its caption, where a slider runs and how its number reads.
namespace purrlo::devtools::tuning {

using Tunables = notes::GameplaySceneTesterSetting;

enum class Widget { Slider, Toggle, Prompt };

// How a row reads and writes its tunable. Every value passes as a float: a whole number reaches
// its setter truncated toward zero, a switch as 0 or 1.
struct Binding {
  float (*get)(const Tunables&);
  void (*set)(Tunables&, float);
};

namespace detail {

template <typename Setter>
struct ValueOf;
template <typename Value>
struct ValueOf<void (*)(Value)> {
  using type = Value;
};
template <typename Value>
struct ValueOf<void (Tunables::*)(Value)> {
  using type = Value;
};

// Most tunables live in the settings and are static; the few that the scene caches are not.
template <auto function, typename Object, typename... Args>
auto Call([[maybe_unused]] Object& tunables, Args... args) {
  if constexpr (std::is_member_function_pointer_v<decltype(function)>) {
    return (tunables.*function)(args...);
  } else {
    return function(args...);
  }
}

}  // namespace detail

template <auto getter, auto setter>
constexpr Binding Bind() {
  using Value = typename detail::ValueOf<decltype(setter)>::type;
  constexpr auto get = [](const Tunables& tunables) {
    return static_cast<float>(detail::Call<getter>(tunables));
  };
  constexpr auto set = [](Tunables& tunables, float value) {
    detail::Call<setter>(tunables, static_cast<Value>(value));
  };
  return {.get = get, .set = set};
}

// The text forms of a number, by their decimals: whole, one decimal, two, and the shortest that
// reads it back.
inline constexpr int kWhole = 0;
inline constexpr int kOneDecimal = 1;
inline constexpr int kTwoDecimals = 2;
inline constexpr int kPlain = -1;

struct Row {
  // The row's node, for scripts and tests.
  const char* name;
  Widget widget;
  // The tunable is a whole number, and its slider moves by whole steps.
  bool isWhole = false;
  const char* caption;
  Binding tunable;
  // Where a slider runs.
  float min = 0;
  float max = 1;
  // How a slider's number reads as the panel opens, and once it has been moved.
  int startFormat = kPlain;
  int changeFormat = kPlain;
};

// The move speed and the song delay read what the play uses, the speed of the endless loop and
// the song's own delay included, and store what is entered as the plain setting.
inline constexpr Row kRows[] = {
    {.name = "VarpanelHitTimeToMaxSlider",
     .widget = Widget::Slider,
     .isWhole = true,
     .caption = "Max scale hit count",
     .tunable = Bind<&Tunables::HitTimeToMax, &Tunables::SetHitTimeToMax>(),
     .min = 1,
     .max = 10,
     .startFormat = kWhole,
     .changeFormat = kWhole},
    {.name = "VarPanelInvincibleTimeSlider",
     .widget = Widget::Slider,
     .caption = "Invincible Time",
     .tunable = Bind<&Tunables::InvincibleTime, &Tunables::SetInvincibleTime>(),
     .min = 0,
     .max = 3,
     .startFormat = kOneDecimal,
     .changeFormat = kTwoDecimals},
    {.name = "VarPanelIsScaleColliderToggle",
     .widget = Widget::Toggle,
     .caption = "Scale Collider?",
     .tunable = Bind<&Tunables::IsScaleCollider, &Tunables::SetIsScaleCollider>()},
    {.name = "VarPanelLaneOffsetSlider",
     .widget = Widget::Slider,
     .caption = "Lane Offset",
     .tunable = Bind<&Tunables::Offset, &Tunables::SetOffset>(),
     .min = 0.5f,
     .max = 3,
     .startFormat = kTwoDecimals,
     .changeFormat = kTwoDecimals},
    {.name = "VarPanelLayerTimestep",
     .widget = Widget::Prompt,
     .caption = "Timestep",
     .tunable = Bind<&Tunables::LongNoteTimestep, &Tunables::SetLongNoteTimestep>()},
    {.name = "VarPanelLifeCountSlider",
     .widget = Widget::Slider,
     .isWhole = true,
     .caption = "Life Count",
     .tunable = Bind<&Tunables::LifeCount, &Tunables::SetLifeCount>(),
     .min = 1,
     .max = 10,
     .startFormat = kWhole,
     .changeFormat = kWhole},
    {.name = "VarPanelMaxCatScaleSlider",
     .widget = Widget::Slider,
     .caption = "Max Cat Scale",
     .tunable = Bind<&Tunables::MAX_SCALE, &Tunables::SetMAX_SCALE>(),
     .min = 1,
     .max = 2,
     .startFormat = kTwoDecimals,
     .changeFormat = kTwoDecimals},
    {.name = "VarPanelMoveSpeed",
     .widget = Widget::Prompt,
     .caption = "Move Speed",
     .tunable = Bind<&Tunables::NotesMoveSpeed, &Tunables::SetNotesMoveSpeed>()},
    {.name = "VarPanelNoteScaleSlider",
     .widget = Widget::Slider,
     .caption = "Note Scale",
     .tunable = Bind<&Tunables::NoteScale, &Tunables::SetNoteScale>(),
     .min = 0.5f,
     .max = 2,
     .startFormat = kOneDecimal,
     .changeFormat = kTwoDecimals},
    {.name = "VarPanelRewindTimeSlider",
     .widget = Widget::Slider,
     .caption = "Rewind Time",
     .tunable = Bind<&Tunables::RewindTime, &Tunables::SetRewindTime>(),
     .min = 0,
     .max = 3,
     .startFormat = kTwoDecimals,
     .changeFormat = kTwoDecimals},
    {.name = "VarpanelScaleTimeoutSlider",
     .widget = Widget::Slider,
     .caption = "Scale Timeout",
     .tunable = Bind<&Tunables::ScaleTimeout, &Tunables::SetScaleTimeout>(),
     .min = 0,
     .max = 2,
     .startFormat = kTwoDecimals,
     .changeFormat = kTwoDecimals},
    {.name = "VarPanelScorePerTimestep",
     .widget = Widget::Prompt,
     .isWhole = true,
     .caption = "Score Per Step",
     .tunable =
         Bind<&Tunables::LongNoteScorePerTimestep, &Tunables::SetLongNoteScorePerTimestep>()},
    {.name = "VarPanelScreenPercentageSlider",
     .widget = Widget::Slider,
     .caption = "Cat height percentage",
     .tunable = Bind<&Tunables::CatScreenPercentage, &Tunables::SetCatScreenPercentage>(),
     .min = 0.2f,
     .max = 0.6f,
     .startFormat = kTwoDecimals,
     .changeFormat = kTwoDecimals},
    {.name = "VarpanelSongDelaySlider",
     .widget = Widget::Slider,
     .caption = "Song Delay",
     .tunable = Bind<&Tunables::SongStartDelay, &Tunables::SetSongStartDelay>(),
     .min = 0,
     .max = 8,
     .startFormat = kOneDecimal,
     .changeFormat = kTwoDecimals},
    {.name = "VarpanelTweenTimeSlider",
     .widget = Widget::Slider,
     .caption = "Tween Time",
     .tunable = Bind<&Tunables::TweenTime, &Tunables::SetTweenTime>(),
     .min = 0,
     .max = 2,
     .startFormat = kTwoDecimals,
     .changeFormat = kTwoDecimals},
    {.name = "VarPanelToggleTestSync",
     .widget = Widget::Toggle,
     .caption = "Test Sync:",
     .tunable = Bind<&Tunables::TestSyncEnabled, &Tunables::SetTestSyncEnabled>()},
};

}  // namespace purrlo::devtools::tuning
