#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace purrlo::engine {

// An http or https address. There is no other kind: the game never asks for a file: or an ftp: one.
struct WebAddress {
  // With blanks and the like escaped.
  std::string url;
  // In lower case; an IPv6 number without its brackets.
  std::string host;
  bool isSecure = false;

  static std::optional<WebAddress> Parse(std::string_view text);
};

// "host", "host:port" or "[IPv6 number]:port".
struct ServerAddress {
  std::string host;
  std::optional<int> port;

  static std::optional<ServerAddress> Parse(std::string_view text);
};

}  // namespace purrlo::engine
