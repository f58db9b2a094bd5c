// Shows the engine's pieces and the game's art, a page at a time, through the game's own renderer.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "driver/commands.h"
#include "engine/base/log.h"
#include "engine/platform/window_loop.h"
#include "engine/scene/scenes.h"
#include "gallery/pages.h"

namespace purrlo::gallery {
namespace {

struct Options {
  std::string page;
  // Empty means that no pictures are written.
  std::filesystem::path shotFolder;
  double seconds = 0.5;
  bool isDriven = false;
};

// The order matters: names are listed in it, and a name's start that fits several pages opens the
// first of them.
Pages AllPages() {
  Pages pages;
  AddWidgetPages(pages);
  AddIconPages(pages);
  AddWorldPages(pages);
  AddCatPages(pages);
  AddPlayCatPages(pages);
  AddFoodPages(pages);
  AddFallingPages(pages);
  AddPropPages(pages);
  AddEffectPages(pages);
  AddGameplayPages(pages);
  AddHudPages(pages);
  AddRoomPages(pages);
  AddStagingPages(pages);
  AddPopupPages(pages);
  AddPromotionPages(pages);
  AddInterruptPages(pages);
  AddResultPages(pages);
  AddSettingsPages(pages);
  AddSongPages(pages);
  AddSurveyPages(pages);
  AddFileBrowserPages(pages);
  AddTutorialPages(pages);
  AddTowerPages(pages);
  return pages;
}

void Show(const Page& page, const Options& options, const app::CommandLine& commandLine) {
  // Holds the page by reference, so the page must outlive the window or simulation. Run's list
  // does.
  const auto launch = [&page] {
    Scenes::Register({.name = page.name, .build = page.build});
    Scenes::Load(page.name);
  };
  // A size of zero stands for none given, and the page's own size is used.
  const Vec2 size = commandLine.size != Vec2(0) ? commandLine.size : page.size;
  if (options.shotFolder.empty() && !options.isDriven) {
    RunInWindow({page.name, size}, commandLine.setup, launch);
    return;
  }

  driver::SimulationSetup setup{.engine = commandLine.setup, .launch = launch};
  setup.engine.device.SetScreen(size);
  driver::Simulation simulation(setup);
  // Commands come before the picture, so with both options the shot shows the page as the driver
  // left it.
  if (options.isDriven) driver::Serve(simulation, std::cin, std::cout);
  if (options.shotFolder.empty()) return;
  simulation.Wait(options.seconds);
  std::filesystem::create_directories(options.shotFolder);
  simulation.Shoot().WritePng(options.shotFolder / (page.name + ".png"));
}

void Run(const Options& options, const app::CommandLine& commandLine) {
  Pages pages = AllPages();
  // Every name starts with an empty string, so without a page argument all pages stay.
  std::erase_if(pages, [&](const Page& page) { return !page.name.starts_with(options.page); });
  if (pages.empty()) throw std::runtime_error("no page's name starts with " + options.page);

  // A folder draws every page that is left, even with no name given. Without one, a name opens a
  // single page, and no name prints the list, even when driving was asked for.
  if (!options.shotFolder.empty()) {
    for (const Page& page : pages) Show(page, options, commandLine);
  } else if (!options.page.empty()) {
    Show(pages.front(), options, commandLine);
  } else {
    for (const Page& page : pages) std::cout << page.name << '\n';
  }
}

}  // namespace
}  // namespace purrlo::gallery

int main(int argc, char** argv) {
  using namespace purrlo;

  app::CommandLine commandLine("purrlo-gallery", "Lists its pages, or shows one in a window.");
  gallery::Options options;
  CLI::App& parser = commandLine.Parser();
  parser.add_option("page", options.page, "How the page's name starts");
  parser.add_option("--shots", options.shotFolder, "Draw every such page into this folder instead")
      ->type_name("DIR");
  parser.add_option("--wait", options.seconds, "Seconds before a page is drawn (0.5)");
  parser.add_flag("--drive", options.isDriven, "Take the driver's commands instead");

  // Declared here so that it lasts until main returns, and the echo with it through the whole run.
  const Scope program;
  Log::EchoToTerminal(program);
  // The options are filled while this call parses the arguments, so the lambda takes them by
  // reference; a copy made here would hold only the defaults.
  return commandLine.Run(argc, argv, [&] { gallery::Run(options, commandLine); });
}
