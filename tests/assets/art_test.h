#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/base/json.h"
#include "engine/draw/sprite.h"
#include "engine/system/resources.h"
#include "support/test_engine.h"

namespace purrlo::test {

// A running engine, and the files of assets/Json that name the art.
class ArtTest : public testing::Test {
 protected:
  static Json ReadData(const std::string& name) {
    return Json::parse(Resources::Read("Json/" + name + ".json"));
  }

  static bool IsAtlasLoaded(const std::string& sprite) {
    return Atlas::IsLoaded(sprite.substr(0, sprite.rfind('/')));
  }

  TestEngine engine_;
};

}  // namespace purrlo::test
