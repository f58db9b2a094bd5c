/*
 * Runs the openssl command to write a fresh certificate and its unencrypted key into the object's
 * own folder.
 */
#include "support/certificate.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace purrlo::test {

Certificate::Certificate(const std::string& address) {
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ed25519 -noenc -subj /CN=test -addext subjectAltName=IP:{} "
      "-out '{}' -keyout '{}' 2>/dev/null",
      address, File().string(), KeyFile().string());
  // A missing openssl throws as well, since the shell then ends with a nonzero status.
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

}  // namespace purrlo::test
