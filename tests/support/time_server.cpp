#include "support/time_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "support/datagram_server.h"

namespace purrlo::test {
namespace {

using namespace std::chrono_literals;

// A port that was free may be taken again before chronyd asks for it.
constexpr int kPortsToTry = 4;
constexpr int kQuestionsOnEachPort = 500;
constexpr auto kPauseBetweenQuestions = 20ms;

// ./check unpacks one, because installing the package would hand it the machine's clock.
std::string FindProgram() {
  for (const char* file :
       {PURRLO_SOURCE_DIR "/build/unpacked/chrony/usr/sbin/chronyd", "/usr/sbin/chronyd"}) {
    if (access(file, X_OK) == 0) return file;
  }
  throw std::runtime_error("there is no chronyd; ./check fetches it");
}

int FreePort() {
  return DatagramServer([](const std::string&) { return std::nullopt; }).Port();
}

// With a socket of its own, since the engine's is what the tests are about.
bool Answers(int port) {
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  char packet[48] = {0x1B};  // Version 3, from a client.
  sendto(probe, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&server),
         sizeof server);
  std::this_thread::sleep_for(kPauseBetweenQuestions);
  const bool hasAnswered = recv(probe, packet, sizeof packet, MSG_DONTWAIT) > 0;
  close(probe);
  return hasAnswered && (packet[0] & 7) == 4;  // From a server.
}

}  // namespace

TimeServer::TimeServer() {
  for (int attempt = 0; attempt < kPortsToTry; ++attempt) {
    Start();
    if (BeginsToAnswer()) return;
    Stop();
  }
  std::string log;
  std::getline(std::ifstream(folder_.Path() / "log"), log, '\0');
  throw std::runtime_error("chronyd does not answer:\n" + log);
}

void TimeServer::Start() {
  port_ = FreePort();
  const std::string program = FindProgram();
  const std::string log = folder_.Path() / "log";
  const std::string settings = folder_.Write(
      "chrony.conf", fmt::format("port {}\nbindaddress 127.0.0.1\nallow 127.0.0.1\n"
                                 "local stratum 8\ncmdport 0\nbindcmdaddress /\npidfile {}/pid\n",
                                 port_, folder_.Path().string()));

  const pid_t process = fork();
  if (process < 0) throw std::runtime_error("cannot start chronyd");
  if (process == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // -x leaves the clock alone. With -U and "-u root" it stays whoever started it.
    execl(program.c_str(), "chronyd", "-4", "-x", "-n", "-U", "-u", "root", "-l", log.c_str(), "-f",
          settings.c_str(), nullptr);
    _exit(EXIT_FAILURE);
  }
  process_ = process;
}

bool TimeServer::BeginsToAnswer() const {
  for (int question = 0; question < kQuestionsOnEachPort; ++question) {
    if (Answers(port_)) return true;
  }
  return false;
}

void TimeServer::Stop() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

}  // namespace purrlo::test
