#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace purrlo::engine {

// A small state machine that plays one clip at a time, beginning with the first. Flags that are
// set from outside, or the end of a clip, lead from one to the next.
class Animator : public Component {
 public:
  struct Exit {
    std::string to;
    // Taken as soon as the flag has the value. With no flag, it is taken at the end of the clip.
    std::string flag;
    bool value = true;
  };

  struct Clip {
    std::string name;
    float seconds = 1;
    bool loops = false;
    // Poses whatever is animated for a share of the clip, from 0 to 1.
    std::function<void(float)> pose;
    // Called each time the clip reaches its end.
    std::function<void()> onEnd;
    std::vector<Exit> exits;
  };

  explicit Animator(std::vector<Clip> clips, Clock clock = Clock::Game)
      : clips_(std::move(clips)), clock_(clock) {}

  // From its start. An unknown name is logged, and changes nothing.
  void Play(std::string_view name);
  // Back to the first clip, with every flag cleared.
  void Reset();

  const Clip& Current() const { return clips_[current_]; }
  const Clip* FindClip(std::string_view name) const;

  bool Flag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value) { flags_[name] = value; }

  float speed = 1;
  bool keepsStateWhileInactive = false;

 private:
  void OnFrame() override;
  void OnDeactivate() override;

  void Pose() const;

  std::vector<Clip> clips_;
  Clock clock_;
  std::map<std::string, bool> flags_;
  std::size_t current_ = 0;
  float time_ = 0;
  bool hasEnded_ = false;
};

}  // namespace purrlo::engine
