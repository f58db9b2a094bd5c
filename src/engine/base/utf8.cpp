/*
 * Converts between UTF-8 bytes and whole characters, with one table of sequence lengths serving
 * both directions.
 */
#include "engine/base/utf8.h"

#include <array>
#include <bit>

namespace purrlo::engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
// The first character that needs a sequence of each length.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) {
  return code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
}

int LeadingOnes(char byte) {
  return std::countl_one(static_cast<unsigned char>(byte));
}

char32_t TakeCharacter(std::string_view& text) {
  const int length = LeadingOnes(text.front());
  // The leading ones give the length and the mask strips them: for 0xe2 the length is 3 and 0x0f
  // leaves 2.
  char32_t code = static_cast<unsigned char>(text.front()) & (0x7f >> length);
  text.remove_prefix(1);
  if (length == 0) return code;
  if (length == 1 || length > 4) return kReplacement;

  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence is not taken, so it can begin the next character.
    if (text.empty() || LeadingOnes(text.front()) != 1) return kReplacement;
    code = code << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  // Refuses characters spelled with more bytes than they need, such as 0xc0 0x80 for 0.
  return code >= kFirstOfLength[length] && IsCharacter(code) ? code : kReplacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t code : text) {
    int length = 4;
    while (code < kFirstOfLength[length]) --length;
    // The cast keeps only the low byte. For 0xe9 the length is 2 and the marker 0x3fc0, which
    // gives 0xc3, then 0xa9.
    const unsigned marker = length == 1 ? 0 : 0xff00 >> length;
    bytes += static_cast<char>(marker | code >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3f));
  }
  return bytes;
}

}  // namespace purrlo::engine
