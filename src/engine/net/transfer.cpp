/*
 * Downloads one URL on a worker thread, and turns whatever is thrown there into the error text of
 * the result. Until isOver_ is set, result_ and file_ belong to the worker, and the owner reads
 * only the meter. Afterwards Finish commits the pending file, if there is one, and moves the
 * result out, so it is meant for a single call.
 */
#include "engine/net/transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace purrlo::engine {
namespace {

constexpr int kMaxRedirects = 8;

bool IsThisMachine(const std::string& host) {
  return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

}  // namespace

// The thread may run before this constructor returns. It finds the other members ready, because
// thread_ is declared after them.
Transfer::Transfer(Order order)
    : order_(std::move(order)), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

// The flag is tested before result_ is read, which the worker may still be writing. With 300 of
// 1200 bytes this gives 0.25; an unknown size gives 0.
float Transfer::Progress() const {
  if (isOver_ && result_.Succeeded()) return 1;
  const auto expected = static_cast<float>(meter_.expectedBytes);
  return expected > 0 ? std::min(ReceivedBytes() / expected, 1.f) : 0;
}

WebResult Transfer::Finish() {
  if (const std::error_code error = file_ ? file_->Commit() : std::error_code()) {
    result_.error = fmt::format("cannot write {}: {}", order_.saveAs.string(), error.message());
  }
  return std::move(result_);
}

void Transfer::Run(const std::stop_token& stop) {
  try {
    HttpAnswer answer = Fetch(stop);
    if (!order_.saveAs.empty()) {
      // A stored file is never fetched again, so half of one would stay for good.
      if (answer.mayBeCutShort) throw std::runtime_error("the server does not say how long it is");
      file_.emplace(order_.saveAs);
      file_->Append(answer.body);
      file_->Close();
    }
    result_.body = std::move(answer.body);
  } catch (const std::exception& fault) {
    result_ = {.error = fault.what()};
  }
  // Set after the last write to result_ and file_, so whoever sees it true also sees those writes.
  isOver_ = true;
}

HttpAnswer Transfer::Fetch(const std::stop_token& stop) {
  WebAddress address = Admit(order_.url);
  // Counts from 0 to 8, so there are at most nine requests: the first and eight redirects. A ninth
  // redirect ends in the error below.
  for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
    // A proxy is one more host, and its "localhost" is not ours.
    const bool mayUseProxy = !order_.fence.IsUp() && !IsThisMachine(address.host);
    HttpAnswer answer = HttpGet({.url = address.url,
                                 .maxBytes = order_.maxBytes,
                                 .mayUseProxy = mayUseProxy,
                                 .trustedCertificates = order_.trustedCertificates},
                                meter_, stop);
    if (answer.redirectUrl.empty()) return answer;

    // The exchange hands back the address just left, so the old and the new can be compared. From
    // http to https is allowed, the reverse is not.
    const bool wasSecure = std::exchange(address, Admit(answer.redirectUrl)).isSecure;
    if (wasSecure && !address.isSecure) throw std::runtime_error("redirected from https to http");
  }
  throw std::runtime_error("too many redirects");
}

WebAddress Transfer::Admit(const std::string& url) const {
  const std::optional<WebAddress> address = WebAddress::Parse(url);
  if (!address) throw std::runtime_error(fmt::format("\"{}\" is not an http or https URL", url));
  if (!order_.fence.Admits(address->host)) {
    throw std::runtime_error(fmt::format("this run may not contact {}", address->host));
  }
  return *address;
}

}  // namespace purrlo::engine
