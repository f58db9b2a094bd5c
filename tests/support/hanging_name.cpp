#include "support/hanging_name.h"

#include <dlfcn.h>
#include <netdb.h>

#include <atomic>
#include <string_view>

namespace purrlo::test {
namespace {

std::atomic<bool> isHanging = false;
std::atomic<int> lookups = 0;

}  // namespace

HangingName::HangingName() {
  lookups = 0;
  isHanging = true;
}

HangingName::~HangingName() {
  isHanging = false;
  isHanging.notify_all();
}

int HangingName::Lookups() const {
  return lookups;
}

// Stands in front of the C library's function, for the engine and for libcurl alike.
extern "C" int getaddrinfo(const char* host, const char* port, const addrinfo* hints,
                           addrinfo** found) {
  if (host == nullptr || std::string_view(host) != HangingName::kHost) {
    const auto real = reinterpret_cast<decltype(&::getaddrinfo)>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return real(host, port, hints, found);
  }
  ++lookups;
  isHanging.wait(true);
  return EAI_AGAIN;
}

}  // namespace purrlo::test
