#pragma once

#include <string>

#include "tests/server/client/BareClient.h"

namespace torqlet::server {

/// Posts over one connection, which it keeps open, from the local address `from` if one is given. A transfer that fails
/// has the status 0.
Transport HttpTransport(const std::string& url, const std::string& caFile = {}, const std::string& from = {});

/// Writes a new self-signed certificate for 127.0.0.1, and its key.
void MakeTestCertificate(const std::string& certificateFile, const std::string& keyFile);

}  // namespace torqlet::server
