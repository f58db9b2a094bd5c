#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>

#include "support/certificate.h"

namespace purrlo::test {

// What a server does when it is asked for one path.
struct Page {
  static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();

  // How the client is told where the body ends.
  enum class End { Length, LastChunk, HangUp };

  std::string body;
  int status = 200;
  // Makes it a redirect.
  std::string location;
  End end = End::Length;
  // It sends so many bytes, and then nothing until LetThrough allows more.
  std::size_t stallsAfter = kAll;
  // It sends so many bytes, and hangs up.
  std::size_t breaksAfter = kAll;
  // It takes the request and never answers.
  bool isSilent = false;
};

// A real HTTP server on a free port of 127.0.0.1. A path that it was not given is a 404.
class WebServer {
 public:
  WebServer();
  // For https.
  explicit WebServer(const Certificate& certificate);
  ~WebServer();

  std::string Url(const std::string& path) const;
  int Port() const;

  // In place of what was there. Returns its URL.
  std::string Serve(const std::string& path, Page page);
  // Lets a stalled page go on up to that byte.
  void LetThrough(const std::string& path, std::size_t bytes = Page::kAll);

  // How often the path was asked for.
  int Hits(const std::string& path) const;

 private:
  class Site;
  std::unique_ptr<Site> site_;
};

}  // namespace purrlo::test
