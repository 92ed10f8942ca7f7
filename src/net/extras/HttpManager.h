#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/platform/WebRequest.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

/// A queue of plain web requests, sent one at a time in order, with the cookie that the last reply set. It comes into
/// being with the first request, survives scene changes, and ends when the queue runs dry.
class HttpManager : public UI_Singleton<HttpManager> {
  TQ_COMPONENT(HttpManager, UI_Singleton<HttpManager>);

 public:
  enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    ServerException = 500,
    Unknown = 9999,
    Timeout = 10000
  };
  enum class Method { Get, Post };
  using Fields = std::map<std::string, std::string>;
  using CallbackByte = std::function<void(HttpStatus status, const std::string& data)>;
  /// There is no text after a failure.
  using CallbackString = std::function<void(HttpStatus status, const std::optional<std::string>& data)>;

  static constexpr TimeSpan HttpTimeout{40'000};
  static constexpr std::string_view TAG = "HttpManager";

  struct HttpQueue {
    std::string m_url;
    Method m_method = Method::Get;
    CallbackByte m_callBackByte;
    /// Only called when there is no byte callback.
    CallbackString m_callBackString;
    Fields m_param;
    Fields m_paramBytes;
    /// Sent in place of the fields. An empty one makes a bare GET.
    std::optional<std::string> m_bytes;
    DateTime createTime = DateTime::Now();
    DateTime loadTime;
  };

  static void Post(std::string url, std::string data, CallbackByte callback);
  static void Post(std::string url, Fields param, CallbackByte callback);
  /// The fields go into the address.
  static void Get(std::string url, Fields param, CallbackByte callback);
  static void Enqueue(HttpQueue record);

  virtual HttpHeaders GetHeader() const;
  bool isLoading() const { return m_isLoading; }
  /// Writes nothing, since what passes through here may be secret.
  void log(std::string_view /*prefix*/, std::string_view /*type*/, std::string_view /*log*/) const {}

 protected:
  void HandleCreated() override;

 private:
  void doRequest();
  HttpRequest RequestFor(const HttpQueue& record) const;
  Routine Download(HttpQueue record);

  std::deque<HttpQueue> m_downloadQueue;
  bool m_isLoading = false;
};

}  // namespace torqlet
