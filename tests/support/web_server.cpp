/*
 * Runs an HTTP or HTTPS server on a thread of its own, answering from a table of pages that the
 * test may change meanwhile. One handler takes every GET, counts it and copies the page; a
 * provider then sends the body in pieces, as far as the page's stall and break points allow. The
 * site's mutex guards the pages, the hits and the closing flag, and Change wakes whoever waits for
 * them.
 */
#include "support/web_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace purrlo::test {

class WebServer::Site {
 public:
  Site(std::string scheme, std::unique_ptr<httplib::Server> server)
      : scheme(std::move(scheme)), server_(std::move(server)) {
    // By default it would share its port with the server of a test next door.
    server_->set_socket_options([](socket_t) {});
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Answer(request.path, response);
    });
    port = server_->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("the web server cannot start");
    listener_ = std::jthread([this] { server_->listen_after_bind(); });
    // Until it runs, it would not hear a stop.
    while (!server_->is_running()) std::this_thread::yield();
  }

  ~Site() {
    // Wakes the handlers held by a silent or stalled page. Left waiting, they would keep the
    // listener from ending, and joining it would hang.
    Change([this] { isClosing_ = true; });
    server_->stop();
  }

  void Change(const std::function<void()>& change) {
    const std::scoped_lock lock(mutex);
    change();
    changed_.notify_all();
  }

  const std::string scheme;
  int port = 0;
  std::mutex mutex;
  std::map<std::string, Page> pages;
  std::map<std::string, int> hits;

 private:
  void Answer(const std::string& path, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++hits[path];
    // An unknown path gets its 404 stored, while a page that was served stays as it is. The copy
    // lets the body be sent without the lock, even if Serve replaces the page meanwhile.
    const Page page = pages.try_emplace(path, Page{.body = "No", .status = 404}).first->second;
    if (page.isSilent) changed_.wait(lock, [this] { return isClosing_; });

    response.status = page.status;
    if (!page.location.empty()) response.set_redirect(page.location);
    if (page.body.empty()) return;

    // Runs after Answer has returned, so it captures the path and the page by value.
    const auto send = [=, this](std::size_t from, httplib::DataSink& sink) {
      // With a body of 10 bytes, stallsAfter 4 and breaksAfter 6, the first call sends bytes 0 to
      // 3 and the next one waits. Once LetThrough lifts the stall, it sends bytes 4 and 5; the
      // call after that has nothing to send, and returning false hangs up.
      const std::size_t to = std::min({WaitToPass(path, from), page.breaksAfter, page.body.size()});
      if (to <= from || !sink.write(&page.body[from], to - from)) return false;
      if (to == page.body.size() && page.end == Page::End::LastChunk) sink.done();
      return true;
    };
    if (page.end == Page::End::Length) {
      response.set_content_provider(page.body.size(), kType,
                                    [=](auto from, auto, auto& sink) { return send(from, sink); });
    } else if (page.end == Page::End::LastChunk) {
      response.set_chunked_content_provider(kType, send);
    } else {
      // It hangs up when `send` has nothing more.
      response.set_content_provider(kType, send);
    }
  }

  // Returns the byte up to which it may send.
  std::size_t WaitToPass(const std::string& path, std::size_t byte) {
    std::unique_lock lock(mutex);
    // Looks the page up afresh, since LetThrough changes the stored page and not the handler's
    // copy. On closing, the limit may still be at or below `byte`, which makes `send` give up.
    changed_.wait(lock, [&] { return isClosing_ || pages[path].stallsAfter > byte; });
    return pages[path].stallsAfter;
  }

  static constexpr const char* kType = "application/octet-stream";

  std::condition_variable changed_;
  bool isClosing_ = false;
  std::unique_ptr<httplib::Server> server_;
  // Declared last, so it is joined before the server and the condition variable that its thread
  // uses are destroyed.
  std::jthread listener_;
};

WebServer::WebServer()
    : site_(std::make_unique<Site>("http", std::make_unique<httplib::Server>())) {}

WebServer::WebServer(const Certificate& certificate)
    : site_(std::make_unique<Site>(
          "https", std::make_unique<httplib::SSLServer>(certificate.File().c_str(),
                                                        certificate.KeyFile().c_str()))) {}

WebServer::~WebServer() = default;

std::string WebServer::Url(const std::string& path) const {
  return fmt::format("{}://127.0.0.1:{}{}", site_->scheme, Port(), path);
}

int WebServer::Port() const {
  return site_->port;
}

std::string WebServer::Serve(const std::string& path, Page page) {
  site_->Change([&] { site_->pages[path] = std::move(page); });
  return Url(path);
}

void WebServer::LetThrough(const std::string& path, std::size_t bytes) {
  // Throws std::out_of_range for a path that was neither served nor asked for.
  site_->Change([&] { site_->pages.at(path).stallsAfter = bytes; });
}

int WebServer::Hits(const std::string& path) const {
  const std::scoped_lock lock(site_->mutex);
  // A path that nobody asked for counts 0.
  return site_->hits[path];
}

}  // namespace purrlo::test
