#include "engine/net/asset_loader.h"

#include <cstdint>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/net/web.h"
#include "engine/scene/next_frame.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/system/config.h"
#include "engine/system/resources.h"

namespace purrlo::engine {
namespace {

namespace fs = std::filesystem;

// Longer than a player will wait: an asset that comes too late is at least there the next time.
constexpr double kStallSeconds = 60;

std::string UrlOf(const std::string& address) {
  const Json& url = OptionalMember(Config::Get("assetUrls"), address.c_str());
  return url.is_string() ? url.get<std::string>() : std::string();
}

// Named by a hash (FNV-1a) of the URL, so that a new URL brings a new version of the asset.
fs::path PlaceOfDownload(const std::string& url) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : url) hash = (hash ^ byte) * 0x100000001b3;
  return DataFolder::Path(fmt::format("Assets/{:016x}", hash));
}

void Finish(const AssetRequest& request, const fs::path& file, const std::string& error) {
  if (!error.empty()) Log::Warning("Cannot load the asset {}: {}", request.address, error);
  request.onDone(error.empty() ? std::optional(file) : std::nullopt);
}

}  // namespace

void AssetLoader::Load(Lifetime owner, AssetRequest request) {
  const std::string url = UrlOf(request.address);
  const fs::path file = url.empty() ? Resources::Path(request.address) : PlaceOfDownload(url);
  if (url.empty() || Files::IsFile(file)) {
    CallNextFrame(owner,
                  [=] { Finish(request, file, Files::IsFile(file) ? "" : "it is not packaged"); });
    return;
  }
  Web::Get(owner, {.url = url,
                   .saveAs = file,
                   .stallSeconds = kStallSeconds,
                   .onProgress = std::move(request.onProgress),
                   .onDone = [=](const WebResult& got) { Finish(request, file, got.error); }});
}

void AssetLoader::Discard(const std::string& address) {
  if (const std::string url = UrlOf(address); !url.empty()) Files::Remove(PlaceOfDownload(url));
}

}  // namespace purrlo::engine
