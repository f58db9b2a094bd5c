#pragma once

#include <string>

#include "core/build_info.h"
#include "core/popups/text_face.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// Fills the two lines of the credits with what is known of the build that is running.
class Credit : public Component {
 public:
  Credit(TextFace& label, TextFace& build) : label_(label), build_(build) {}

  static std::string VersionText(const BuildInfo& info);
  // "Build 12 - 2026-12-29", either half left out when it is not known.
  static std::string BuildText(const BuildInfo& info);

 private:
  void OnCreate() override;

  TextFace& label_;
  TextFace& build_;
};

}  // namespace purrlo::core
