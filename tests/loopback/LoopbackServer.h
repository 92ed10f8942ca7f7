#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WebRequest.h"

namespace torqlet {

/// A real HTTP server on a free port of this machine, for as long as this object lives.
class LoopbackServer {
 public:
  /// Runs on the server's threads. The request's `url` is its path and query.
  using Handler = std::function<HttpResponse(const HttpRequest&)>;

  /// Given a folder, it serves TLS with a new self-signed certificate, which it leaves there as cert.pem.
  explicit LoopbackServer(Handler handler, const std::filesystem::path& tlsFolder = {});
  ~LoopbackServer();

  std::string Url(std::string_view path = {}) const;
  std::vector<HttpRequest> Requests() const;

  /// A path that is not answered until the server ends.
  static constexpr std::string_view kSilentPath = "/silent";
  /// An address where nothing listens.
  static constexpr const char* kDeadUrl = "http://127.0.0.1:1";

 private:
  struct Parts;

  std::unique_ptr<Parts> m_parts;
};

}  // namespace torqlet
