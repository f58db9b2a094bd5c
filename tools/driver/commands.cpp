#include "driver/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <istream>
#include <memory>
#include <numeric>
#include <ostream>

#include "core/states/states_manager.h"
#include "driver/arguments.h"
#include "driver/auto_player.h"
#include "driver/member_poke.h"
#include "driver/play_report.h"
#include "driver/play_stats.h"
#include "driver/preference_json.h"
#include "driver/visible_nodes.h"
#include "driver/withheld_videos.h"
#include "engine/base/enum_names.h"
#include "engine/base/json.h"
#include "engine/desktop/file_picker.h"
#include "engine/desktop/links.h"
#include "engine/midi/midi_file.h"
#include "engine/scene/scenes.h"

namespace purrlo::driver {
namespace {

// One command being carried out.
struct Call {
  Simulation& game;
  PlayStats& play;
  Arguments arguments;
  Json answer{{"ok", true}};
};

Key ReadKey(Call& call) {
  const std::string name = call.arguments.Rest();
  const std::optional<Key> key = KeyNamed(name);
  if (!key) throw Refusal("the game has no key " + name);
  return *key;
}

void Tap(Call& call) {
  if (call.arguments.StartsWithPoint()) {
    call.game.Tap(call.arguments.Point());
  } else {
    call.game.Tap(call.arguments.Rest());
  }
}

void Down(Call& call) {
  const int finger = call.arguments.Integer();
  call.game.Down(finger, call.arguments.Point());
}

void Move(Call& call) {
  const int finger = call.arguments.Integer();
  call.game.Move(finger, call.arguments.Point());
}

void Drag(Call& call) {
  const Vec2 from = call.arguments.Point();
  const Vec2 to = call.arguments.Point();
  call.game.Drag(from, to, call.arguments.Seconds());
}

void Wheel(Call& call) {
  const Vec2 position = call.arguments.Point();
  call.game.Wheel(position, static_cast<float>(call.arguments.Number()));
}

// Empty before the state machine is there.
std::string GameStateName() {
  const core::StatesManager* states = core::StatesManager::Instance();
  return states != nullptr ? std::string(NameOf(states->GAMESTATE())) : std::string();
}

void ReportState(Call& call) {
  call.game.Launch();
  call.answer["scene"] = Scenes::Current().Name();
  call.answer["state"] = GameStateName();
  ReportPlay(call.answer);
}

constexpr double kUntilSeconds = 30;

void Until(Call& call) {
  const std::string wanted = call.arguments.Word();
  if (!ParseEnum<core::GameState>(wanted)) throw Refusal("the game has no state " + wanted);
  const double seconds = call.arguments.IsEmpty() ? kUntilSeconds : call.arguments.Seconds();
  call.game.Launch();
  if (!call.game.WaitUntil([&wanted] { return GameStateName() == wanted; }, seconds)) {
    throw Refusal(fmt::format("the game did not reach {} in {} s; it is in {}", wanted, seconds,
                              GameStateName()));
  }
  ReportState(call);
}

// The player of `auto on`, for the rest of the run.
void SwitchAutoPlayer(Call& call) {
  static std::unique_ptr<AutoPlayer> player;
  if (player) player->Stop();
  player.reset();
  call.game.SetBeforeFrame({});
  if (!call.arguments.Switch()) return;
  player = std::make_unique<AutoPlayer>(call.game);
  call.game.SetBeforeFrame([](double seconds) { player->BeforeFrame(seconds); });
}

void SwitchVideos(Call& call) {
  call.game.Launch();
  WithheldVideos* videos = WithheldVideos::InUse();
  if (videos == nullptr) throw Refusal("this game's videos cannot be withheld");
  videos->SetWithheld(!call.arguments.Switch());
}

void ReportUi(Call& call) {
  call.game.Launch();
  Json& nodes = call.answer["nodes"] = Json::array();
  for (const VisibleNode& node : ListVisibleNodes()) {
    const glm::ivec2 corner = glm::round(node.rect.min);
    const glm::ivec2 size = glm::round(node.rect.Size());
    nodes.push_back({{"name", node.name},
                     {"text", node.text},
                     {"rect", {corner.x, corner.y, size.x, size.y}},
                     {"tappable", node.isTappable},
                     {"overflows", node.overflows}});
  }
}

Json Summary(std::vector<double> samples) {
  if (samples.empty()) samples.push_back(0);
  std::ranges::sort(samples);
  return {{"mean", std::reduce(samples.begin(), samples.end()) / samples.size()},
          {"p99", samples[samples.size() * 99 / 100]},
          {"max", samples.back()}};
}

Json Extremes(const std::vector<double>& samples) {
  Json summary = Summary(samples);
  summary.erase("mean");
  return summary;
}

void ReportStats(Call& call) {
  call.game.Launch();
  const FrameStats stats = call.game.TakeStats();
  call.answer["frames"] = stats.frameMs.size();
  call.answer["frameMs"] = Summary(stats.frameMs);
  call.answer["drawCalls"] = stats.mostDrawCalls;
  call.answer["nodes"] = Node::CountAlive();
  const PlayStats::Taken play = call.play.Take();
  call.answer["eaten"] = play.eaten;
  call.answer["missed"] = play.missed;
  call.answer["driftMs"] = Extremes(play.driftMs);
  call.answer["biteMs"] = Extremes(play.biteMs);
}

void Shoot(Call& call) {
  const std::string file = call.arguments.Rest();
  const Pixels picture = call.game.Shoot();
  try {
    picture.WritePng(file);
  } catch (const std::runtime_error& error) {
    throw Refusal(error.what());
  }
}

void ReportMidi(Call& call) {
  const MidiFile midi = MidiFile::FromFile(call.arguments.Rest());
  if (!midi.error.empty()) throw Refusal(midi.error);

  Json& notes = call.answer["notes"] = Json::array();
  for (const MidiNote& note : midi.notes) {
    notes.push_back({note.key, note.velocity, note.startMs, note.durationMs});
  }
}

void SetPreference(Call& call) {
  const std::string key = call.arguments.Word();
  StorePreference(key, call.arguments.Rest());
}

void Pick(Call& call) {
  using enum FilePick::Outcome;
  FilePicker::AnswerNextWith(
      call.arguments.IsEmpty()
          ? FilePick{Cancelled}
          : FilePick{Picked, std::filesystem::absolute(call.arguments.Rest())});
}

void SendLink(Call& call) {
  const std::string link = call.arguments.Rest();
  call.game.Launch();
  Links::OnReceived.Raise(link);
  call.game.Step();
}

void Poke(Call& call) {
  call.game.Launch();
  const std::string component = call.arguments.Word();
  const std::string member = call.arguments.Word();
  const Json value = Json::parse(call.arguments.Rest(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) throw Refusal("the value is not JSON");
  PokeMember(component, member, value);
}

void Peek(Call& call) {
  call.game.Launch();
  const std::string component = call.arguments.Word();
  call.answer["value"] = PeekMember(component, call.arguments.Word());
}

struct Command {
  std::string_view name;
  void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"wait", [](Call& call) { call.game.Wait(call.arguments.Seconds()); }},
    {"until", Until},
    {"stall", [](Call& call) { call.game.Stall(call.arguments.Seconds()); }},
    {"tap", Tap},
    {"down", Down},
    {"move", Move},
    {"up", [](Call& call) { call.game.Up(call.arguments.Integer()); }},
    {"drag", Drag},
    {"wheel", Wheel},
    {"key", [](Call& call) { call.game.Press(ReadKey(call)); }},
    {"keydown", [](Call& call) { call.game.SetKey(ReadKey(call), true); }},
    {"keyup", [](Call& call) { call.game.SetKey(ReadKey(call), false); }},
    {"type", [](Call& call) { call.game.Type(call.arguments.Rest()); }},
    {"focus", [](Call& call) { call.game.SetFocus(call.arguments.Switch()); }},
    {"auto", SwitchAutoPlayer},
    {"videos", SwitchVideos},
    {"replug", [](Call& call) { call.game.ChangeAudioDevice(); }},
    {"pick", Pick},
    {"link", SendLink},
    {"startlink", [](Call& call) { call.answer["link"] = Links::StartLink(); }},
    {"pref", [](Call& call) { call.answer["value"] = PreferenceAsJson(call.arguments.Word()); }},
    {"set", SetPreference},
    {"poke", Poke},
    {"peek", Peek},
    {"state", ReportState},
    {"ui", ReportUi},
    {"stats", ReportStats},
    {"shot", Shoot},
    {"record", [](Call& call) { call.game.Record(call.arguments.Rest()); }},
    {"midi", ReportMidi},
};

Json Answer(Simulation& game, PlayStats& play, std::string_view line) {
  Call call{game, play, Arguments(line)};
  try {
    const std::string name = call.arguments.IsEmpty() ? "" : call.arguments.Word();
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Refusal("there is no command \"" + name + '"');
    command->run(call);
  } catch (const Refusal& refusal) {
    if (!game.HasQuit()) return {{"ok", false}, {"error", refusal.what()}};
  }
  if (game.HasQuit()) return {{"ok", true}, {"quit", true}};
  return call.answer;
}

}  // namespace

void Serve(Simulation& game, std::istream& commands, std::ostream& answers) {
  PlayStats play;
  game.SetAfterFrame([&play] { play.Measure(); });
  std::string line;
  while (!game.HasQuit() && std::getline(commands, line)) {
    // Names from a player's files need not be valid UTF-8.
    answers << Answer(game, play, line).dump(-1, ' ', false, Json::error_handler_t::replace)
            << std::endl;
  }
  game.SetAfterFrame({});
}

}  // namespace purrlo::driver
