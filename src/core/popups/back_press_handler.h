#pragma once

#include "core/single_instance.h"

namespace purrlo::core {

// Whatever the back key can close: a pop-up or an open screen.
class IBackPressListener {
 public:
  // True asks to be dropped from the list.
  virtual bool OnBackPress() = 0;

 protected:
  ~IBackPressListener() = default;
};

// Hands the back key to the listener that registered last, and to no other.
class BackPressHandler : public SingleInstance<BackPressHandler> {
 public:
  // A listener that is already there keeps its place. One whose `owner` has ended is dropped
  // without being called.
  static void AddListener(IBackPressListener& listener, Lifetime owner);
  static void RemoveListener(const IBackPressListener& listener);
  // The listener that the next back key reaches, or null.
  static IBackPressListener* Top();
  // What the frame does when the back key went down.
  static void PressBack();

 private:
  void OnCreate() override { Register(); }
  void OnFrame() override;
};

}  // namespace purrlo::core
