#include "engine/net/address.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace purrlo::engine {
namespace {

// The library that connects also parses, so the two cannot disagree about which host is meant.
class ParsedUrl {
 public:
  explicit ParsedUrl(const std::string& text) {
    // c_str() would end at the zero, and only the text before it would be parsed.
    if (text.find('\0') != std::string::npos) return;
    // The result needs no check: after a failure the handle has no parts, and Part returns empty
    // strings.
    curl_url_set(url_.get(), CURLUPART_URL, text.c_str(), CURLU_ALLOW_SPACE | CURLU_URLENCODE);
  }

  // Empty when there is no such part, as in a text that did not parse.
  std::string Part(CURLUPart part) const {
    char* text = nullptr;
    if (curl_url_get(url_.get(), part, &text, 0) != CURLUE_OK) return {};
    // The string is copied before the temporary owner frees curl's buffer.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
  }

  std::string Host() const {
    std::string host = Part(CURLUPART_HOST);
    std::erase_if(host, [](char letter) { return letter == '[' || letter == ']'; });
    std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
    return host;
  }

 private:
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
};

}  // namespace

std::optional<WebAddress> WebAddress::Parse(std::string_view text) {
  const ParsedUrl url{std::string(text)};
  const std::string scheme = url.Part(CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return WebAddress{url.Part(CURLUPART_URL), url.Host(), scheme == "https"};
}

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text) {
  // Any of these would let the text hold more than a host and a port: in "a@b" the host would be
  // b.
  if (text.find_first_of("/@?# ") != std::string_view::npos) return std::nullopt;
  const ParsedUrl url("http://" + std::string(text));
  ServerAddress server{.host = url.Host()};
  if (server.host.empty()) return std::nullopt;
  // Without a port in the text this part is empty, and `port` stays unset for the caller to fill
  // in.
  if (const std::string port = url.Part(CURLUPART_PORT); !port.empty()) {
    server.port = std::stoi(port);
  }
  return server;
}

}  // namespace purrlo::engine
