/*
 * Turns a program's arguments into an engine setup and a screen size, then runs the program's own
 * function. The constructor ties each option to a member, so parsing has filled them by the time
 * that function is called.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <sstream>

namespace purrlo::app {
namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

Vec2 ParseSize(const std::string& text) {
  int width = 0;
  int height = 0;
  char times = 0;
  std::istringstream words(text);
  words >> width >> times >> height;
  const auto [shorter, longer] = std::minmax(width, height);
  // Reading must end exactly at the end of the text: 540x960 passes, while 540x, 540x960px and
  // 100x960 are refused.
  if (!words || !words.eof() || times != 'x' || shorter < kShortestSide || longer > kLongestSide) {
    throw CLI::ValidationError("--size", fmt::format("give it like 540x960, each side {} to {}",
                                                     kShortestSide, kLongestSide));
  }
  return {width, height};
}

}  // namespace

CommandLine::CommandLine(const std::string& name, const std::string& description)
    : parser_(std::make_unique<CLI::App>(description, name)) {
  // Parsing writes into this object through the captured pointer, so the object must outlive the
  // parser's use.
  const auto setSize = [this](const std::string& text) { size = ParseSize(text); };
  parser_->add_option_function<std::string>("--size", setSize, "The size of the screen in pixels")
      ->type_name("WxH");
  parser_->add_option("--data", setup.dataFolder, "Keep the player's data in this folder")
      ->type_name("DIR");
  parser_->add_option("--config", setup.configFile, "Settings that override assets/config.json")
      ->type_name("FILE");
  parser_->add_flag("--editor", setup.device.isEditor, "Take the developers' shortcuts");
}

// Defined here because the header only declares CLI::App, and deleting it needs the whole type.
CommandLine::~CommandLine() = default;

int CommandLine::Run(int argc, char** argv, const std::function<void()>& run) {
  try {
    parser_->parse(argc, argv);
    run();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too, so it must be caught before the general
    // handler makes a failure of it.
    return parser_->exit(help);
  } catch (const std::exception& error) {
    std::string line = error.what();
    std::ranges::replace(line, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", parser_->get_name(), line);
    return EXIT_FAILURE;
  }
}

}  // namespace purrlo::app
