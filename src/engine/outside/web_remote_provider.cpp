#include "engine/outside/web_remote_provider.h"

#include <algorithm>
#include <ctime>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/web.h"
#include "engine/scene/next_frame.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/system/config.h"

namespace purrlo::engine {
namespace {

constexpr const char* kCacheName = "remote_config.json";
constexpr std::size_t kMaxBytes = WebRequest::kMegabyte;
// Writing JSON out recurses, so a hostile depth would overflow the stack.
constexpr int kMaxDepth = 32;

struct Cache {
  std::string url;
  std::time_t fetchedAt = 0;
  RemoteTable values;

  // One from the future was stamped by a clock that has since been set back.
  bool IsYoungerThan(std::chrono::seconds age) const {
    const std::time_t now = std::time(nullptr);
    return fetchedAt <= now && fetchedAt > now - age.count();
  }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cache, url, fetchedAt, values)

// A damaged cache is as good as none, and so is one from another server.
std::optional<Cache> ReadCache(const std::string& url) {
  try {
    auto cache = Json::parse(Files::Read(DataFolder::Path(kCacheName)).value_or("")).get<Cache>();
    return cache.url == url ? std::optional(std::move(cache)) : std::nullopt;
  } catch (const Json::exception&) {
    return std::nullopt;
  }
}

void WriteCache(const Cache& cache) {
  if (const auto error = Files::Write(DataFolder::Path(kCacheName), Json(cache).dump())) {
    Log::Warning("Cannot keep the remote configuration: {}", error.message());
  }
}

bool IsDeeperThan(const Json& json, int depth) {
  const auto isTooDeep = [&](const Json& member) { return IsDeeperThan(member, depth - 1); };
  return json.is_structured() && (depth == 0 || std::any_of(json.begin(), json.end(), isTooDeep));
}

// A value that is itself JSON need not be escaped into a text: an object or a list reads as one.
std::optional<RemoteTable> ParseTable(const std::string& text) {
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object() || IsDeeperThan(json, kMaxDepth)) return std::nullopt;
  RemoteTable table;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_null()) table[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return table;
}

RemoteProvider::Answer Receive(const std::string& url, const WebResult& result) {
  if (const std::optional<RemoteTable> values = ParseTable(result.body)) {
    WriteCache({url, std::time(nullptr), *values});
    return {.succeeded = true, .values = *values};
  }
  Log::Warning("Cannot fetch the remote configuration: {}",
               result.Succeeded() ? "it is not a flat JSON object" : result.error);
  return {.values = ReadCache(url).value_or(Cache()).values};
}

}  // namespace

void WebRemoteProvider::Fetch(Lifetime owner, std::chrono::seconds maxAge,
                              std::function<void(Answer)> onAnswer) {
  const std::string url = Config::Text("remoteConfigUrl");
  if (url.empty()) {
    CallNextFrame(owner, [=] { onAnswer({.succeeded = false}); });
  } else if (const auto cache = ReadCache(url); cache && cache->IsYoungerThan(maxAge)) {
    CallNextFrame(owner, [=] { onAnswer({.succeeded = true, .values = cache->values}); });
  } else {
    Web::Get(owner, {.url = url, .maxBytes = kMaxBytes, .onDone = [=](const WebResult& result) {
                       onAnswer(Receive(url, result));
                     }});
  }
}

}  // namespace purrlo::engine
