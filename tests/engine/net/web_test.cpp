/*
 * Sends requests through Web::Get to local servers that stall, break off, redirect or stay silent,
 * and checks the result, the progress and the files left on disk. Download records what the
 * callbacks of one request were told, and Fetch reduces that to the one result. Callbacks arrive
 * while the engine runs frames, so a test has to let frames pass before it looks. Where a test
 * changes the config, it restarts the engine so that a new run takes up the settings.
 */
#include "engine/net/web.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/net/host_fence.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "support/config_file.h"
#include "support/hanging_name.h"
#include "support/test_engine.h"
#include "support/web_server.h"

namespace purrlo::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using End = Page::End;

// Used both as the limit of a wait and as the stall limit of requests that are not meant to stall,
// so that a slow machine does not fail the tests.
constexpr double kPatienceSeconds = 60;

// The bytes run 0, 1, 4, 9 and so on, modulo 251. They include zeros and values above 127, so code
// that treats the body as text would spoil it. The same size gives the same bytes again.
std::string Noise(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * i % 251);
  return bytes;
}

// A request, and all that it was told.
struct Download {
  // Replaces the callbacks of the request it is given. The new ones hold this, so a Download has
  // to stay in place while its request is open.
  explicit Download(WebRequest request) {
    request.onProgress = [this](float share) { progress.push_back(share); };
    request.onDone = [this](WebResult result) { results.push_back(std::move(result)); };
    Web::Get(owner, std::move(request));
  }

  bool HasReached(float share) const { return !progress.empty() && progress.back() >= share; }

  // The request belongs to this scope, and renewing the scope cancels it.
  Scope owner;
  std::vector<float> progress;
  std::vector<WebResult> results;
};

class WebTest : public testing::Test {
 protected:
  void WaitFor(const std::function<bool()>& isReached) {
    ASSERT_TRUE(engine.WaitUntil(isReached, kPatienceSeconds));
  }

  void WaitForQuiet() {
    WaitFor([] { return !Web::IsAnyRequestOpen(); });
    // One more second of frames gives a surplus callback the chance to show up before the caller
    // counts the results.
    engine.Wait(1);
  }

  // The one result of a request.
  WebResult Fetch(WebRequest request) {
    // Overrides the stall limit that the caller may have set.
    request.stallSeconds = kPatienceSeconds;
    Download download(std::move(request));
    EXPECT_THAT(download.results, IsEmpty());
    WaitForQuiet();
    EXPECT_EQ(download.results.size(), 1);
    // ASSERT macros cannot be used in a function that returns a value, so at stops the test if
    // there is no result.
    return download.results.at(0);
  }

  // One short frame in which that much game time passes. Otherwise it stands still.
  void PassGameTime(float seconds) {
    // A frame lasts a sixtieth of a second, so 9.9 seconds need a scale of 594: 594 / 60 = 9.9.
    // The scale goes back to 0 right after, and later waits then pass no game time.
    Time::SetScale(seconds * 60);
    engine.Step();
    Time::SetScale(0);
  }

  WebServer server;
  const TempFolder songs;
  const fs::path song = songs.Path() / "song.mp3";
  ConfigFile config{{{"hosts", {"127.0.0.1", HangingName::kHost}}}};
  TestEngine engine{config.Setup()};
};

TEST_F(WebTest, ADownloadFollowsRedirectsReportsProgressAndAppearsOnlyWhenWhole) {
  const std::string body = Noise(400'000);
  // 100'000 of 400'000 bytes get through at first, so progress stops at exactly 0.25 until
  // LetThrough releases the rest.
  server.Serve("/cat song.mp3", {.body = body, .stallsAfter = 100'000});
  // The redirect has a body of its own, larger than maxBytes. It must count neither towards the
  // limit nor towards the progress.
  server.Serve("/moved", {.body = Noise(900'000), .location = "/cat%20song.mp3"});
  // The folder does not exist yet, so the download has to create it.
  const fs::path file = songs.Path() / "new folder" / "song.mp3";
  // The limit equals the size of the body, which must still be accepted. The chain leads through
  // an absolute and then a relative location, with a space in the address both plain and encoded.
  Download download({.url = server.Serve("/old song", {.location = server.Url("/moved")}),
                     .saveAs = file,
                     .maxBytes = body.size(),
                     .stallSeconds = kPatienceSeconds});

  WaitFor([&] { return download.HasReached(0.25f); });
  EXPECT_EQ(download.progress.back(), 0.25f);
  EXPECT_FALSE(fs::exists(file));
  server.LetThrough("/cat song.mp3");
  WaitForQuiet();

  ASSERT_EQ(download.results.size(), 1);
  EXPECT_EQ(download.results[0].error, "");
  EXPECT_TRUE(download.results[0].body == body);
  EXPECT_TRUE(Files::Read(file) == body);
  EXPECT_TRUE(std::ranges::is_sorted(download.progress));
  EXPECT_EQ(download.progress.back(), 1);
}

TEST_F(WebTest, ABadDownloadEndsInOneFailureAndLeavesNoFile) {
  const std::string body = Noise(1000);
  const std::string secret = "file://" + config.Path().string();
  const std::string deadUrl = "http://127.0.0.1:1/";
  // The limit in the loop is 1000 bytes, so a body with "!" added is one byte too long. A body
  // that ends merely by hanging up cannot be told from one that was cut, so it is refused when it
  // is to be saved.
  const struct {
    std::string url;
    const char* error;
  } cases[] = {
      {server.Url("/missing"), "404"},
      {server.Serve("/broken", {.body = body, .status = 500}), "500"},
      {server.Serve("/partial", {.body = body, .status = 206}), "206"},
      {server.Serve("/cut", {.body = body, .breaksAfter = 999}), "remaining"},
      {server.Serve("/cut-chunks", {.body = body, .end = End::LastChunk, .breaksAfter = 500}),
       "remaining"},
      {server.Serve("/cut-unmarked", {.body = body, .end = End::HangUp, .breaksAfter = 500}),
       "how long"},
      // Refused by what it announces, without waiting for the rest.
      {server.Serve("/huge", {.body = body + "!", .stallsAfter = 1}), "larger than 1000"},
      {server.Serve("/huge-chunks", {.body = body + "!", .end = End::LastChunk}),
       "larger than 1000"},
      {server.Serve("/to-file", {.location = secret}), "not an http"},
      {server.Serve("/to-ftp", {.location = "ftp://127.0.0.1/song"}), "not an http"},
      {server.Serve("/to-missing", {.location = "/missing"}), "404"},
      {server.Serve("/loop", {.location = "/loop"}), "too many redirects"},
      {secret, "not an http"},
      {"127.0.0.1/song", "not an http"},
      {"", "not an http"},
      {deadUrl, "connect"},
  };
  for (const auto& [url, error] : cases) {
    SCOPED_TRACE(url);
    const WebResult result = Fetch({.url = url, .saveAs = song, .maxBytes = body.size()});
    EXPECT_THAT(result.error, HasSubstr(error));
    // Even where the server did send a body, as with status 500, a failure hands out none of it.
    EXPECT_THAT(result.body, IsEmpty());
    // The folder must be empty after each case, so a partly written file under another name would
    // be noticed too.
    EXPECT_TRUE(fs::is_empty(songs.Path()));
  }
}

TEST_F(WebTest, ABodyOfUnknownLengthIsStoredWhenChunkedAndOtherwiseOnlyRead) {
  // The last chunk marks the end, which proves the body whole and fit to be stored. The unmarked
  // body below has no such proof and is accepted because no saveAs is given.
  const std::string chunked = server.Serve("/chunked", {.body = "meow", .end = End::LastChunk});
  EXPECT_EQ(Fetch({.url = chunked, .saveAs = song}).error, "");
  EXPECT_EQ(Files::Read(song), "meow");

  EXPECT_EQ(Fetch({.url = server.Serve("/unmarked", {.body = "{}", .end = End::HangUp})}).body,
            "{}");
}

TEST_F(WebTest, AFailedWriteStillBringsTheBodyAndAFailedDownloadSparesTheOldFile) {
  songs.Write("song.mp3", "old");

  // song is an ordinary file, so nothing can be created inside it. The body has arrived by then
  // and is handed over together with the error.
  const WebResult unwritten =
      Fetch({.url = server.Serve("/good", {.body = "new"}), .saveAs = song / "inside"});
  EXPECT_THAT(unwritten.error, HasSubstr("cannot write"));
  EXPECT_EQ(unwritten.body, "new");
  EXPECT_FALSE(
      Fetch({.url = server.Serve("/cut", {.body = "new", .breaksAfter = 2}), .saveAs = song})
          .Succeeded());

  EXPECT_EQ(Files::Read(song), "old");
}

TEST_F(WebTest, EachRequestStallsByItselfFromItsStartOrItsLastByte) {
  const HangingName name;
  const auto order = [&](const std::string& url) {
    return WebRequest{.url = url, .saveAs = song, .stallSeconds = 10, .stallClock = Clock::Game};
  };
  Time::SetScale(0);
  Download silent(order(server.Serve("/silent", {.isSilent = true})));
  Download nameless(order(fmt::format("http://{}/", HangingName::kHost)));
  Download slow(order(server.Serve("/slow", {.body = Noise(100), .stallsAfter = 0})));
  // Makes sure that nameless is held up in its name lookup before the clock moves on.
  WaitFor([&] { return name.Lookups() > 0; });

  PassGameTime(9.9f);
  server.LetThrough("/slow", 50);
  WaitFor([&] { return slow.HasReached(0.5f); });
  // Game time stands still here, but frames run, so a stall declared too early would be reported
  // before the check.
  engine.Wait(0.2);
  EXPECT_THAT(silent.results, IsEmpty());

  PassGameTime(0.2f);
  WaitFor([&] { return !silent.results.empty() && !nameless.results.empty(); });
  PassGameTime(9.7f);
  engine.Wait(0.2);
  EXPECT_THAT(slow.results, IsEmpty());

  PassGameTime(0.2f);
  WaitForQuiet();
  for (const Download* download : {&silent, &nameless, &slow}) {
    ASSERT_EQ(download->results.size(), 1);
    EXPECT_FALSE(download->results[0].Succeeded());
    EXPECT_TRUE(download->results[0].hasStalled);
  }
  EXPECT_TRUE(fs::is_empty(songs.Path()));
}

TEST_F(WebTest, CancellingOrQuittingCallsNobodyAndLeavesNoFile) {
  // The stall limit is so long that only cancelling or quitting can end these requests. The
  // request is copied into both downloads.
  const WebRequest request{.url = server.Serve("/slow", {.body = Noise(100), .stallsAfter = 50}),
                           .saveAs = song,
                           .stallSeconds = 1e9};
  Download cancelled(request);
  WaitFor([&] { return cancelled.HasReached(0.5f); });
  cancelled.owner.Renew();
  // Progress from before the cancelling is thrown away, so whatever is found at the end came too
  // late.
  cancelled.progress.clear();
  WaitForQuiet();

  Download interrupted(request);
  WaitFor([&] { return interrupted.HasReached(0.5f); });
  engine.Restart();
  // Restarting must close open requests itself, without waiting for further frames.
  EXPECT_FALSE(Web::IsAnyRequestOpen());
  engine.Wait(1);

  EXPECT_THAT(cancelled.progress, IsEmpty());
  EXPECT_THAT(cancelled.results, IsEmpty());
  EXPECT_THAT(interrupted.results, IsEmpty());
  EXPECT_TRUE(fs::is_empty(songs.Path()));
}

TEST_F(WebTest, ADownloadCancelledAfterItsLastByteLeavesNoFileEither) {
  Node& owner = Scenes::Root().AddChild("Owner");
  Web::Get(owner, {.url = server.Serve("/song", {.body = "meow"}),
                   .saveAs = song,
                   .onDone = [](const WebResult&) { ADD_FAILURE() << "it was cancelled"; }});
  // Between two frames, until it is being written.
  const auto limit =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(kPatienceSeconds);
  // No frame runs in this loop, so the download gets this far by itself while onDone has had no
  // chance to be called.
  while (fs::is_empty(songs.Path())) {
    ASSERT_LT(std::chrono::steady_clock::now(), limit);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Has to come before the next frame, which could otherwise deliver the finished download.
  owner.Destroy();
  WaitForQuiet();

  EXPECT_TRUE(fs::is_empty(songs.Path()));
}

TEST_F(WebTest, OnlyATrustedCertificateForThatVeryHostIsAccepted) {
  const Certificate own;
  const Certificate neighbours("127.0.0.2");
  WebServer secure(own);
  WebServer impostor(neighbours);
  const std::string url = secure.Serve("/song", {.body = "meow"});
  const auto trust = [&](const Certificate& certificate) {
    // The hosts are named again because the change replaces the earlier settings.
    config.Change({{"hosts", {"127.0.0.1"}}, {"trustedCertificates", certificate.File()}});
    engine.Restart();
  };

  EXPECT_THAT(Fetch({.url = url}).error, HasSubstr("self-signed certificate"));
  // The certificate is checked before the request is sent, so the server never sees the path.
  EXPECT_EQ(secure.Hits("/song"), 0);

  trust(neighbours);
  EXPECT_THAT(Fetch({.url = impostor.Serve("/song", {.body = "woof"})}).error,
              HasSubstr("subject name"));

  trust(own);
  // A redirect may lead from http up to https. The way down is refused at once, although /up would
  // lead back to https.
  EXPECT_EQ(Fetch({.url = server.Serve("/up", {.location = url})}).body, "meow");
  EXPECT_THAT(Fetch({.url = secure.Serve("/down", {.location = server.Url("/up")})}).error,
              HasSubstr("from https to http"));
}

TEST_F(WebTest, AScriptedRunReachesNoHostThatItsSettingsDoNotName) {
  const std::string named = server.Serve("/song", {.body = "meow"});
  const std::string unnamed = fmt::format("http://localhost:{}/song", server.Port());
  // What stands before the @ is a user name, so the host is localhost although the address seems
  // to begin with a permitted one.
  const std::string disguised = fmt::format("http://127.0.0.1@localhost:{}/song", server.Port());

  // The last URL starts at a permitted host and leaves it by a redirect, so the target of a
  // redirect has to be checked too.
  for (const std::string& url :
       {unnamed, disguised, server.Serve("/away", {.location = unnamed})}) {
    EXPECT_THAT(Fetch({.url = url}).error, HasSubstr("may not contact localhost"));
  }
  EXPECT_EQ(server.Hits("/song"), 0);

  config.Change({{"assetUrls", {{"font", "https://LocalHost/font"}}}});
  engine.Restart();
  EXPECT_EQ(Fetch({.url = unnamed}).body, "meow");
  EXPECT_FALSE(Fetch({.url = named}).Succeeded());
}

TEST_F(WebTest, OnlyAPlayersRunUsesTheProxyAndNeverForThisMachine) {
  WebServer proxy;
  const std::string near = server.Serve("/song", {.body = "direct"});
  const std::string far = fmt::format("http://{}/song", HangingName::kHost);
  // A proxy is asked for the whole URL instead of a path, so the whole URL is what this server has
  // to answer to.
  proxy.Serve(far, {.body = "by proxy"});
  setenv("http_proxy", proxy.Url("").c_str(), 1);
  setenv("no_proxy", "elsewhere.test", 1);

  // With the fence up the proxy is ignored, and the name itself cannot be resolved.
  EXPECT_THAT(Fetch({.url = far}).error, HasSubstr("resolve host"));
  HostFence::Current() = {};
  EXPECT_EQ(Fetch({.url = far}).body, "by proxy");
  // Goes direct although no_proxy lists just another host.
  EXPECT_EQ(Fetch({.url = near}).body, "direct");

  unsetenv("http_proxy");
}

TEST_F(WebTest, SimulatedTimeWaitsForRealTimeWhileARequestIsOpen) {
  // The server never answers, which keeps the request open through both waits below.
  const Download download({.url = server.Serve("/silent", {.isSilent = true})});
  const auto start = std::chrono::steady_clock::now();

  engine.Wait(0.25);
  engine.Stall(0.25);

  // Together the two calls simulate 0.5 seconds, which must take as long in real time. One
  // millisecond is left for rounding.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(499));
}

}  // namespace
}  // namespace purrlo::test
