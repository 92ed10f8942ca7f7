#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torqlet {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  /// With a body the request is a POST, without one a GET.
  std::optional<std::string> body;
  HttpHeaders headers;
};

struct HttpResponse {
  /// 0 when nothing answered.
  int status = 200;
  std::string body;
  HttpHeaders headers;
  /// Why the transfer failed, an error status included; empty when it worked.
  std::string error;
  /// Whether it failed for lack of an answer.
  bool timedOut = false;

  /// The first header of that name, in any letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

class Transfer;
class TransferPool;

/// One web request, which begins at once and never blocks: ask IsDone once a step. Destroying it cancels the transfer.
///
/// Certificates are verified, plain http goes to this machine only, and redirects are not followed. An address that is
/// just a path ("/game/status") goes to the server in this process.
class WebRequest {
 public:
  explicit WebRequest(HttpRequest request);
  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  ~WebRequest();

  bool IsDone();
  /// How much of the reply has come, from 0 to 1.
  float Progress() const;
  /// Complete once IsDone.
  const HttpResponse& Response() const;

 private:
  std::unique_ptr<Transfer> m_transfer;
  HttpResponse m_immediate;
};

/// What the run's web requests share.
class Web {
 public:
  static Web& Instance();

  /// Whether a request is out on the real network, where time cannot be skipped.
  bool IsTransferring() const;
  /// Blocks until none is. For the driver and tests.
  void WaitForTransfers();

  /// The server in this process. Its `url` is the path.
  std::function<HttpResponse(const HttpRequest&)> localHandler;
  /// A transfer that gets no answer for this long fails.
  std::chrono::milliseconds silenceLimit = std::chrono::seconds(30);
  /// So does one whose reply grows beyond this many bytes.
  std::size_t replyLimit = 64 << 20;

 private:
  friend class WebRequest;

  std::shared_ptr<TransferPool> m_pool;
};

}  // namespace torqlet
