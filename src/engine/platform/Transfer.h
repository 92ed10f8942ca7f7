#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/WebRequest.h"

namespace torqlet {

/// The error that an HTTP status stands for; empty for success.
std::string StatusError(int status);

/// Moves all real transfers on together, and keeps their connections for reuse.
class TransferPool {
 public:
  TransferPool();
  ~TransferPool();
  TransferPool(const TransferPool&) = delete;
  TransferPool& operator=(const TransferPool&) = delete;

  void Add(Transfer& transfer);
  void Remove(Transfer& transfer);
  bool IsBusy() const { return !m_running.empty(); }

  /// Does what can be done without waiting.
  void Pump();
  /// Sleeps until the network has something, but not for long, and pumps.
  void WaitAndPump();

 private:
  CURLM* m_multi;
  std::vector<Transfer*> m_running;
};

/// The libcurl side of a WebRequest that goes out on the network.
class Transfer {
 public:
  struct Options {
    std::string caFile;
    std::chrono::milliseconds silenceLimit;
    std::size_t replyLimit;
  };

  Transfer(std::shared_ptr<TransferPool> pool, const HttpRequest& request, Options options);
  ~Transfer();

  /// True once it has ended.
  bool Poll();
  float Progress() const;
  const HttpResponse& Response() const { return m_response; }

 private:
  friend class TransferPool;
  using SteadyClock = std::chrono::steady_clock;

  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
  bool HasFallenSilent();
  void Finish(CURLcode result);

  std::shared_ptr<TransferPool> m_pool;
  Options m_options;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> m_handle{curl_easy_init(), curl_easy_cleanup};
  HttpResponse m_response{.status = 0};
  SteadyClock::time_point m_lastActivity = SteadyClock::now();
  curl_off_t m_bytesMoved = 0;
  bool m_done = false;
};

}  // namespace torqlet
