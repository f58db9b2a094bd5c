/*
 * Takes typed values off the front of a command's text. Word cuts off the next piece, and the
 * typed readers convert or check it. A refused word is used up all the same. `left_` only views
 * the text, so the caller's line must outlive the object.
 */
#include "driver/arguments.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "driver/simulation.h"

namespace purrlo::driver {
namespace {

// Beyond any screen, any finger and any wait, and safe to turn into a float or an int.
constexpr double kLargestNumber = 999'999;

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

}  // namespace

bool Arguments::IsEmpty() const {
  return Trimmed(left_).empty();
}

bool Arguments::StartsWithPoint() const {
  try {
    // Tries it on a copy, so that nothing is taken from this one.
    Arguments(*this).Point();
    return true;
  } catch (const Refusal&) {
    return false;
  }
}

std::string Arguments::Word() {
  if (IsEmpty()) throw Refusal("an argument is missing");
  left_ = Trimmed(left_);
  const bool isQuoted = left_.front() == '"';
  if (isQuoted) left_.remove_prefix(1);

  const std::size_t end = left_.find_first_of(isQuoted ? "\"" : " \t");
  if (isQuoted && end == std::string_view::npos) throw Refusal("a quote is not closed");
  std::string word(left_.substr(0, end));
  // The extra 1 drops the closing quote or the blank: from `"Play now" 3` it takes Play now and
  // leaves ` 3`. A bare word at the end of the line has nothing after it, hence the min.
  left_.remove_prefix(std::min(word.size() + 1, left_.size()));
  return word;
}

std::string Arguments::Rest() {
  if (IsEmpty()) throw Refusal("an argument is missing");
  return std::string(Trimmed(std::exchange(left_, {})));
}

double Arguments::Number() {
  const std::string word = Word();
  const char* end = word.data() + word.size();
  double number = 0;
  const auto [stop, fault] = std::from_chars(word.data(), end, number);
  // Checking `stop` refuses trailing letters, as in 12px. The comparison is negated so that NaN,
  // which from_chars accepts, fails it too.
  if (fault != std::errc() || stop != end || !(std::abs(number) <= kLargestNumber)) {
    throw Refusal(word + " is not a usable number");
  }
  return number;
}

int Arguments::Integer() {
  const double number = Number();
  if (number != std::floor(number)) throw Refusal("a whole number is wanted");
  return static_cast<int>(number);
}

double Arguments::Seconds() {
  const double seconds = Number();
  if (seconds < 0) throw Refusal("time does not run backwards");
  return seconds;
}

Vec2 Arguments::Point() {
  // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
  // have no such order.
  return {Number(), Number()};
}

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw Refusal("say on or off");
  return word == "on";
}

}  // namespace purrlo::driver
