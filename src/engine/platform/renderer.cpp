/*
 * Opens a window with an OpenGL context, keeps a copy of each texture on the graphics device and
 * rasterises draw lists batch by batch. Draw first forgets the uploads of dead textures, then has
 * new or changed ones read on threads of their own, sends them from the calling thread, and only
 * then submits the batches. ReadBack belongs between Draw and Present. Colours are blended as
 * premultiplied, both in the renderer's draw state and in each texture.
 */
#include "engine/platform/renderer.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <vector>

namespace purrlo::engine {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr Color kBarColor = kBlack;

// The gutters of an atlas keep its sprites apart down to this level.
constexpr int kDeepestMipmap = 3;
// Takes the larger level until it would be shrunk by almost half, so that none is blown up.
constexpr float kMipmapBias = -0.4f;

// SDL keeps only its latest error, so call this before any other SDL function.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// The source counts in full, as its colour already carries its alpha. Half-transparent white is
// (0.5, 0.5, 0.5, 0.5), and over black it gives 0.5.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Vec2 FitToDisplay() {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return kDesignSize / 2.f;
  const Vec2 scale = Vec2(display.w, display.h) * kShareOfDisplay / kDesignSize;
  // The smaller ratio fits both ways and keeps the shape. A design of 1000 by 2000 on a usable
  // 1920 by 1000 has ratios of 1.77 and 0.46, and gives 460 by 920.
  return glm::round(kDesignSize * std::min(scale.x, scale.y));
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
  // Rounds, so that 0.5 becomes 128 and not 127. The cast does not clamp, so channels must lie
  // between 0 and 1.
  const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255)); };
  SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), SDL_ALPHA_OPAQUE);
}

template <typename Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// The smaller levels of a picture that is drawn shrunk, made where the picture is read, side by
// side with the others: the graphics device would make them one texture at a time, and a software
// device first compiles its code for it, which takes longer than the rest of the first frame.
std::vector<Pixels> SmallerLevels(const Texture& texture, const Pixels& full) {
  std::vector<Pixels> levels;
  if (!texture.NeedsMipmaps()) return levels;
  // `larger` points into the vector, which therefore must not reallocate while it grows.
  levels.reserve(kDeepestMipmap);
  const Pixels* larger = &full;
  while (static_cast<int>(levels.size()) < kDeepestMipmap &&
         (larger->width > 1 || larger->height > 1)) {
    larger = &levels.emplace_back(larger->Halved());
  }
  return levels;
}

// SDL's renderer knows nothing of mipmaps, so this reaches past it.
void SendSmallerLevels(SDL_Texture* texture, const std::vector<Pixels>& levels) {
  auto* send = GlFunction<decltype(glTexImage2D)>("glTexImage2D");
  auto* setInt = GlFunction<decltype(glTexParameteri)>("glTexParameteri");
  auto* setFloat = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
  auto* setStore = GlFunction<decltype(glPixelStorei)>("glPixelStorei");
  // The calls below act on whichever texture is bound. Without smaller levels, the texture keeps
  // the filter that SDL gave it.
  if (levels.empty() || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  // SDL leaves the row length of the last picture that it sent.
  setStore(GL_UNPACK_ROW_LENGTH, 0);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const Pixels& level = levels[i];
    // Level 0 is the full picture, which SDL has sent, so the first of these is level 1.
    send(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, level.width, level.height, 0, GL_RGBA,
         GL_UNSIGNED_BYTE, level.data.data());
  }
  // A mipmapped filter needs all levels up to the maximum. Left at OpenGL's default of 1000, the
  // texture would count as incomplete.
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  // The bias is added before the nearest level is chosen. Drawn at half size, a picture has level
  // 1 - 0.4 = 0.6 and uses level 1; at 0.6 of its size it has 0.74 - 0.4 = 0.34 and stays with the
  // full one.
  setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  SDL_GL_UnbindTexture(texture);
}

}  // namespace

Renderer::Video::Video(const char* drivers) {
  // A plain hint gives way to an environment variable or to an override set earlier.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to show the game on");
}

Renderer::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Renderer> Renderer::OnDisplay(const std::string& title, Vec2 size) {
  // Left to itself, SDL settles for a driver that shows nothing, and the game would seem to hang.
  const bool hasWayland =
      std::getenv("WAYLAND_DISPLAY") != nullptr && std::getenv("XDG_RUNTIME_DIR") != nullptr;
  // SDL tries these in order and takes the first that starts.
  const char* drivers = hasWayland ? "x11,wayland" : "x11,kmsdrm";
  return std::unique_ptr<Renderer>(new Renderer(drivers, title, size, true));
}

std::unique_ptr<Renderer> Renderer::Offscreen(Vec2 size) {
  // Otherwise SDL would turn an interrupt into a quit event instead of letting it end the process.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  return std::unique_ptr<Renderer>(new Renderer("offscreen", "", size, false));
}

// The order of the members matters: the video system runs before FitToDisplay asks for the
// display, and stops after the textures, the renderer and the window are gone, even when this
// constructor throws.
Renderer::Renderer(const char* drivers, const std::string& title, Vec2 size, bool isShown)
    : video_(drivers), screenSize_(size == Vec2(0) ? FitToDisplay() : size) {
  const int width = static_cast<int>(screenSize_.x);
  const int height = static_cast<int>(screenSize_.y);
  const Uint32 flags =
      isShown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  // What SDL's renderer asks for. With anything else it would close the window and open another.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, flags | SDL_WINDOW_OPENGL));
  if (!window_) Fail("cannot open a window with OpenGL");

  // SendSmallerLevels calls OpenGL directly, so no other driver will do.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengl", SDL_HINT_OVERRIDE);
  // Naming a driver turns SDL's batching off unless it is asked for.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // SDL reads this when a texture is created, so it has to be set before the first upload.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, isShown ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend()) != 0) {
    Fail("cannot draw with OpenGL");
  }
  // This also makes SDL report the mouse and the fingers in the screen's own pixels.
  SDL_RenderSetLogicalSize(renderer_.get(), width, height);
}

float Renderer::Zoom() const {
  float zoom = 1;
  // One axis is enough, as the logical size scales both alike. A screen 500 wide in 1000 pixels
  // gives 2.
  SDL_RenderGetScale(renderer_.get(), &zoom, nullptr);
  return zoom;
}

void Renderer::Draw(const DrawList& list) {
  SDL_Renderer* renderer = renderer_.get();
  // The keys are bare addresses. A dead entry left here could be taken for a new texture at the
  // same address.
  std::erase_if(uploads_, [](const auto& upload) { return !upload.second.source.IsAlive(); });
  UploadAll(list);

  SetDrawColor(renderer, kBarColor);
  // Clearing covers the whole window, bars included, while the fill below covers only the screen
  // between them.
  SDL_RenderClear(renderer);
  if (list.Background() != kBarColor) {
    SetDrawColor(renderer, list.Background());
    SDL_RenderFillRect(renderer, nullptr);
  }

  constexpr int kStride = sizeof(DrawList::Vertex);
  for (const DrawList::Batch& batch : list.Batches()) {
    const DrawList::Vertex& first = list.Vertices()[batch.firstVertex];
    // SDL steps through the interleaved vertices by the stride. The pointers start at the batch's
    // first vertex, so its indices count from there, with 0 for that vertex.
    SDL_RenderGeometryRaw(
        renderer, batch.texture ? Uploaded(*batch.texture) : nullptr, &first.position.x, kStride,
        reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
        batch.vertexCount, &list.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
  }
}

void Renderer::Present() {
  SDL_RenderPresent(renderer_.get());
}

Pixels Renderer::ReadBack() {
  Pixels pixels(static_cast<int>(screenSize_.x), static_cast<int>(screenSize_.y));
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data.data(),
                           pixels.width * 4) != 0) {
    Fail("cannot read the picture back");
  }
  // The window's alpha is no part of the picture.
  for (Pixel& pixel : pixels.data) pixel.a = SDL_ALPHA_OPAQUE;
  return pixels;
}

// An entry may lack its texture, because Send records the version before it creates one and may
// throw in between.
bool Renderer::IsUploaded(const Texture& texture) const {
  const auto upload = uploads_.find(&texture);
  return upload != uploads_.end() && upload->second.texture &&
         upload->second.version == texture.Version();
}

void Renderer::UploadAll(const DrawList& list) {
  std::vector<const Texture*> due;
  const auto add = [&](const Texture* texture) {
    // A batch may have no texture, and several may share one, which is to be read just once.
    if (texture != nullptr && !IsUploaded(*texture) &&
        std::ranges::find(due, texture) == due.end()) {
      due.push_back(texture);
    }
  };
  const std::vector<Ref<const Texture>> preloads = Texture::TakePreloads();
  for (const Ref<const Texture>& texture : preloads) add(texture.Get());
  for (const DrawList::Batch& batch : list.Batches()) add(batch.texture.Get());

  std::vector<std::future<Levels>> fetches;
  fetches.reserve(due.size());
  for (const Texture* texture : due) {
    // Without the async policy, a fetch could be put off until get() and run on this thread. Fetch
    // must keep away from the renderer, which belongs to the calling thread.
    fetches.push_back(std::async(std::launch::async, [texture] { return Fetch(*texture); }));
  }
  // get() waits for the fetch and rethrows what it threw. The remaining futures then still wait
  // for their threads as they are destroyed.
  for (std::size_t i = 0; i < due.size(); ++i) Send(*due[i], fetches[i].get());
}

Renderer::Levels Renderer::Fetch(const Texture& texture) {
  Levels levels{.full = texture.FetchPixels()};
  levels.smaller = SmallerLevels(texture, *levels.full);
  return levels;
}

void Renderer::Send(const Texture& texture, const Levels& levels) {
  const Pixels& pixels = *levels.full;
  Upload& upload = uploads_[&texture];
  // Replacing the entry also frees the SDL texture of the version before.
  upload = {texture, texture.Version()};
  upload.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
  if (!upload.texture) Fail("cannot make a texture");
  SDL_UpdateTexture(upload.texture.get(), nullptr, pixels.data.data(), pixels.width * 4);
  // A textured batch is blended by its texture's mode, not by the renderer's.
  SDL_SetTextureBlendMode(upload.texture.get(), PremultipliedBlend());
  SendSmallerLevels(upload.texture.get(), levels.smaller);
}

SDL_Texture* Renderer::Uploaded(const Texture& texture) {
  // UploadAll has normally done this already; a texture that changed since is read here, on this
  // thread.
  if (!IsUploaded(texture)) Send(texture, Fetch(texture));
  return uploads_.at(&texture).texture.get();
}

}  // namespace purrlo::engine
