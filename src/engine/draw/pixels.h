#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace purrlo::engine {

// A colour whose red, green and blue are already multiplied by its opacity. Filtering such
// pixels leaves no dark rims, and one with light but no opacity glows.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory, the top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Pixel> data;

  Pixels() = default;
  Pixels(int width, int height)
      : width(width), height(height), data(static_cast<std::size_t>(width) * height) {}

  // Throws AssetError.
  static Pixels ReadPng(const std::filesystem::path& file);
  // For opaque pictures. Throws std::runtime_error.
  void WritePng(const std::filesystem::path& file) const;

  // Half as wide and half as tall, each pixel the mean of the four that it stands for, as a
  // graphics device makes the smaller levels of a texture: an odd last row or column is left out,
  // and no side falls below one pixel.
  Pixels Halved() const;

  Pixel& At(int x, int y) { return data[y * width + x]; }
  const Pixel& At(int x, int y) const { return data[y * width + x]; }
};

}  // namespace purrlo::engine
