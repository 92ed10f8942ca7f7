#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/WebRequest.h"
#include "framework/GameCipher.h"
#include "framework/formats/Envelope.h"
#include "framework/lang/LangPack.h"

namespace torqlet {

/// Stands between the game and its embedded server for as long as it lives.
class ServerFaults {
 public:
  /// A mute server does what it is asked, but its reply is lost on the way. A resent request is heard twice: its
  /// connection closes before the reply, and the transport sends it again by itself, whose reply the game gets.
  enum class Mode { Working, Refusing, Down, Mute, Resent };

  ServerFaults() : m_server(Web::Instance().localHandler) {
    Web::Instance().localHandler = [this](const HttpRequest& request) { return Answer(request); };
  }
  ~ServerFaults() { Web::Instance().localHandler = m_server; }
  ServerFaults(const ServerFaults&) = delete;
  ServerFaults& operator=(const ServerFaults&) = delete;

  /// What the game says when the server cannot be reached.
  static std::string DownAlert() { return LangPack::Get("WarningServerConnectDesc"); }

  Mode mode = Mode::Working;
  /// The requests that the mode applies to; all without it.
  std::function<bool(const HttpRequest&)> affects;
  /// Runs while a request is under way.
  std::function<void()> meanwhile;
  /// Changes the body of each reply.
  std::function<std::string(std::string body)> rewrite;
  /// Hears each reply that the server gave, and whether it reached the game.
  std::function<void(const HttpRequest&, const HttpResponse& reply, bool isDelivered)> heard;
  /// Hears each answer as the game gets it: the server's reply, or the failure that stood in for it.
  std::function<void(const HttpRequest&, const HttpResponse& answer)> delivered;
  int requests = 0;

  /// From now on the mode and the rewrite apply only to the requests whose path ends in `path`.
  void Affect(std::string_view path) {
    affects = [path = std::string(path)](const HttpRequest& request) { return request.url.ends_with(path); };
  }

  /// Each request whose path ends in `path` is answered with `reply`, sealed, in place of what the server says.
  void AnswerWith(std::string_view path, std::string reply) {
    Affect(path);
    rewrite = [reply = std::move(reply)](const std::string&) { return Envelope::Seal(GameCipher(), reply, 0); };
  }

 private:
  HttpResponse Answer(const HttpRequest& request) {
    HttpResponse answer = Serve(request);
    if (delivered) delivered(request, answer);
    return answer;
  }

  HttpResponse Serve(const HttpRequest& request) {
    ++requests;
    if (meanwhile) meanwhile();
    const bool isAffected = !affects || affects(request);
    if (isAffected && mode == Mode::Down) return {.status = 0, .error = "Connection refused"};
    if (isAffected && mode == Mode::Refusing) return {.body = R"({"success":false,"code":77})"};
    HttpResponse response = m_server(request);
    if (isAffected && mode == Mode::Resent) {
      if (heard) heard(request, response, false);
      response = m_server(request);
    }
    const bool isLost = isAffected && mode == Mode::Mute;
    if (heard) heard(request, response, !isLost);
    if (isLost) return {.status = 0, .error = "Connection reset"};
    if (isAffected && rewrite) response.body = rewrite(std::move(response.body));
    return response;
  }

  std::function<HttpResponse(const HttpRequest&)> m_server;
};

}  // namespace torqlet
