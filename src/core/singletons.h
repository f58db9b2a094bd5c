#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/base/per_run.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

namespace purrlo::core {

// A component whose first copy is the one that others find. Unlike a manager's, a later copy
// neither registers nor goes away, and the registration ends with the first copy.
template <typename T>
class Singleton : public Component {
 public:
  static T* Instance() { return registered_->Get(); }

 protected:
  void OnCreate() override {
    if (Instance() != nullptr) return;
    *registered_ = static_cast<T&>(*this);
    if (GetNode().Parent() != &Scenes::Root()) Scenes::KeepAcrossLoads(GetNode());
  }

 private:
  static inline PerRun<Ref<T>> registered_;
};

// A component that is made when it is first asked for: the one found in the scenes, or else a new
// node of its own named after its class.
template <typename T>
class SingletonMono : public Component {
 public:
  static T& Instance() {
    if (T* registered = registered_->Get()) return *registered;
    const std::vector<T*> found = Scenes::Root().GetAllBelow<T>();
    T& instance = found.empty() ? Spawn(Make) : *found.front();
    *registered_ = instance;
    return instance;
  }
  static bool IsInstanceValid() { return registered_->Get() != nullptr; }

 private:
  static T& Make() {
    return Scenes::Current().AddChild("[@" + ClassName() + "]").template Add<T>();
  }

  static std::string ClassName() {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
    const std::string full = status == 0 ? name.get() : typeid(T).name();
    return full.substr(full.rfind(':') + 1);
  }

  static inline PerRun<Ref<T>> registered_;
};

}  // namespace purrlo::core
