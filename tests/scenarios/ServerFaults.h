#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/platform/WebRequest.h"

namespace torqlet {

/// Stands between the game and its embedded server for as long as it lives.
class ServerFaults {
 public:
  enum class Mode { Working, Refusing, Down };

  ServerFaults() : m_server(Web::Instance().localHandler) {
    Web::Instance().localHandler = [this](const HttpRequest& request) { return Answer(request); };
  }
  ~ServerFaults() { Web::Instance().localHandler = m_server; }
  ServerFaults(const ServerFaults&) = delete;
  ServerFaults& operator=(const ServerFaults&) = delete;

  static constexpr const char* kDownAlert = "서버와 연결 상태를 확인해주세요.";

  Mode mode = Mode::Working;
  /// Runs while a request is under way.
  std::function<void()> meanwhile;
  int requests = 0;

 private:
  HttpResponse Answer(const HttpRequest& request) {
    ++requests;
    if (meanwhile) meanwhile();
    if (mode == Mode::Down) return {.status = 0, .error = "Connection refused"};
    if (mode == Mode::Refusing) return {.body = R"({"success":false,"code":77})"};
    return m_server(request);
  }

  std::function<HttpResponse(const HttpRequest&)> m_server;
};

}  // namespace torqlet
