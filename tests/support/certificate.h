#pragma once

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace purrlo::test {

// A new self-signed TLS certificate for an IP address, in PEM files. Nobody trusts it until its
// file is given as the setting "trustedCertificates".
class Certificate {
 public:
  explicit Certificate(const std::string& address = "127.0.0.1");

  std::filesystem::path File() const { return folder_.Path() / "certificate.pem"; }
  std::filesystem::path KeyFile() const { return folder_.Path() / "key.pem"; }

 private:
  TempFolder folder_;
};

}  // namespace purrlo::test
