/*
 * Fetches one URL into memory over http or https and blocks until it ends, fails or is stopped.
 * Exchange sets up a libcurl transfer, and Run drives it in a loop of perform, check and poll.
 * Meanwhile curl hands each block of the body to Take, which enforces the size limit and updates
 * the meter. Failures and a stop are thrown as runtime_error, while a redirect is returned to the
 * caller and not followed.
 */
#include "engine/net/http_get.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace purrlo::engine {
namespace {

constexpr long kStatusOk = 200;
// News from the socket and a stop both end the wait earlier.
constexpr int kLongestWaitMs = 1000;

void StartLibraryOnce() {
  // A static local is initialized once even when several threads arrive together, and later calls
  // see the same result.
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

// Goes through libcurl's multi interface, whose wait another thread can cut short.
class Exchange {
 public:
  Exchange(const HttpQuestion& question, HttpMeter& meter)
      : maxBytes_(question.maxBytes), meter_(meter) {
    Set(CURLOPT_URL, question.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_USERAGENT, "PurrloCats");
    // Makes a status of 400 or more a failed transfer. Run still has to turn away others that are
    // not 200, such as 204.
    Set(CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals, which would affect the whole process and not just this
    // thread.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a stop would have to wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, errorText_);
    Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBytes);
    Set(CURLOPT_WRITEDATA, this);
    // An empty name also overrides a proxy set in the environment.
    if (!question.mayUseProxy) Set(CURLOPT_PROXY, "");
    if (!question.trustedCertificates.empty()) {
      Set(CURLOPT_CAINFO, question.trustedCertificates.c_str());
    }
    Check(curl_multi_add_handle(multi_.get(), easy_.get()));
  }

  // The two handles must be parted before the members clean them up.
  ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  HttpAnswer Run(const std::stop_token& stop) {
    const CURLcode code = RunToEnd(stop);
    // Comes first, because curl reports a refused block merely as a write error.
    if (isTooLarge_) throw std::runtime_error(fmt::format("larger than {} bytes", maxBytes_));
    if (code != CURLE_OK) {
      throw std::runtime_error(errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(code));
    }
    if (const char* url = Info<char*>(CURLINFO_REDIRECT_URL)) return {.redirectUrl = url};
    if (Status() != kStatusOk) throw std::runtime_error(fmt::format("HTTP status {}", Status()));
    return {.body = std::move(body_), .mayBeCutShort = !MarksItsEnd()};
  }

 private:
  CURLcode RunToEnd(const std::stop_token& stop) {
    // Cuts the poll below short from the stopping thread. A wakeup that arrives between two polls
    // is kept for the next one, so no stop is missed.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      int count = 0;
      Check(curl_multi_perform(multi_.get(), &count));
      // There is one transfer in this handle, so the first message is its end.
      if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) return end->data.result;
      Check(curl_multi_poll(multi_.get(), nullptr, 0, kLongestWaitMs, nullptr));
    }
    throw std::runtime_error("cancelled");
  }

  static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* exchange) {
    // Anything but the full count makes curl abort the transfer.
    return static_cast<Exchange*>(exchange)->Take({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
  }

  bool Take(std::string_view bytes) {
    // The page that comes with a redirect is not the file, and is no progress.
    if (Status() != kStatusOk) return true;

    const auto announced = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    // An unknown length is reported as -1 and becomes 0 here.
    const std::size_t expected = std::max<curl_off_t>(announced, 0);
    // Refuses on the announced length or on what has really come, whichever is larger. With a
    // limit of 1000 bytes, an announced 5000 fails at the first block, and 900 held plus 200 new
    // fail without any announcement. The check precedes the reserve below, so a huge announcement
    // allocates nothing.
    isTooLarge_ = std::max(expected, body_.size() + bytes.size()) > maxBytes_;
    if (isTooLarge_) return false;

    body_.reserve(expected);
    body_ += bytes;
    meter_.expectedBytes = expected;
    meter_.receivedBytes = body_.size();
    return true;
  }

  // By its length, by a last chunk, or by the frames of HTTP/2 and later.
  bool MarksItsEnd() const {
    if (Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T) >= 0) return true;
    if (Info<long>(CURLINFO_HTTP_VERSION) >= CURL_HTTP_VERSION_2_0) return true;
    curl_header* coding = nullptr;
    const CURLHcode code =
        curl_easy_header(easy_.get(), "Transfer-Encoding", 0, CURLH_HEADER, -1, &coding);
    // Without such a mark, the end of the body is just the connection closing, which looks the
    // same when it breaks off early.
    return code == CURLHE_OK && strcasestr(coding->value, "chunked") != nullptr;
  }

  long Status() const { return Info<long>(CURLINFO_RESPONSE_CODE); }

  // `Value` must be the very type that curl documents for `what`, since curl writes through an
  // untyped pointer: long, curl_off_t or char*.
  template <typename Value>
  Value Info(CURLINFO what) const {
    Value value{};
    curl_easy_getinfo(easy_.get(), what, &value);
    return value;
  }

  // The value goes through a variadic call that converts nothing, which is why the numbers above
  // are written as 1L.
  template <typename Value>
  void Set(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(easy_.get(), option, value);
    if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
  }

  static void Check(CURLMcode code) {
    if (code != CURLM_OK) throw std::runtime_error(curl_multi_strerror(code));
  }

  std::size_t maxBytes_;
  HttpMeter& meter_;
  std::string body_;
  bool isTooLarge_ = false;
  // Declared before the handles, so it outlives them: curl may write here for as long as the easy
  // handle exists.
  char errorText_[CURL_ERROR_SIZE] = {};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(),
                                                               curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

HttpAnswer HttpGet(const HttpQuestion& question, HttpMeter& meter, const std::stop_token& stop) {
  StartLibraryOnce();
  return Exchange(question, meter).Run(stop);
}

}  // namespace purrlo::engine
