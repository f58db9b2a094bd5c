#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/platform/sdl_owned.h"

namespace purrlo::engine {

// A system window, and the graphics device that rasterises draw lists into it. A window whose
// shape differs from the screen's shows it between bars.
class Renderer {
 public:
  // Both throw std::runtime_error with one line that names the cause.
  // With a size of zero, the window is as tall as the display allows.
  static std::unique_ptr<Renderer> OnDisplay(const std::string& title, Vec2 size);
  static std::unique_ptr<Renderer> Offscreen(Vec2 size);

  Vec2 ScreenSize() const { return screenSize_; }
  // The window's pixels to one of the screen's.
  float Zoom() const;

  void Draw(const DrawList& list);
  void Present();
  // What was drawn and not yet presented.
  Pixels ReadBack();

 private:
  // SDL's video system, started for the drivers of a comma-separated list.
  struct Video {
    explicit Video(const char* drivers);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  struct Upload {
    Lifetime source;
    int version = 0;
    SdlOwned<SDL_Texture> texture;
  };

  // A texture's picture and, for one drawn shrunk, its smaller levels.
  struct Levels {
    std::shared_ptr<const Pixels> full;
    std::vector<Pixels> smaller;
  };

  Renderer(const char* drivers, const std::string& title, Vec2 size, bool isShown);

  bool IsUploaded(const Texture& texture) const;
  // Reads the pixels of every texture that this frame needs anew side by side, as decoding a sheet
  // takes far longer than handing it to the graphics device.
  void UploadAll(const DrawList& list);
  static Levels Fetch(const Texture& texture);
  void Send(const Texture& texture, const Levels& levels);
  SDL_Texture* Uploaded(const Texture& texture);

  Video video_;
  Vec2 screenSize_;
  SdlOwned<SDL_Window> window_;
  SdlOwned<SDL_Renderer> renderer_;
  std::unordered_map<const Texture*, Upload> uploads_;
};

}  // namespace purrlo::engine
