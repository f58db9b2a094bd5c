// A window that draws nothing but a colour, set up as the game sets up its own, so that the game's
// start and memory can be measured beside what a window alone costs on the same machine.

#include <SDL.h>

#include <cstdio>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr Uint32 kFramePeriodMs = 16;

}  // namespace

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "purrlo-bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window =
      SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                       kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "purrlo-bare-window: %s\n", SDL_GetError());
    return 1;
  }

  bool isFirstFrame = true;
  for (bool isRunning = true; isRunning;) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) isRunning = isRunning && event.type != SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 0xFF, 0xF4, 0xE8, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (isFirstFrame) {
      std::puts("First frame shown");
      std::fflush(stdout);
      isFirstFrame = false;
    }
    SDL_Delay(kFramePeriodMs);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
