#include "tests/server/client/BareClient.h"

#include "engine/core/Settings.h"
#include "framework/formats/Envelope.h"

namespace torqlet::server {
namespace {

Aes CipherOf(const Settings& settings) {
  return Aes(settings.cipherPassphrase, settings.cipherSalt);
}

}  // namespace

BareClient::BareClient(Transport transport) : transport(std::move(transport)), m_cipher(CipherOf(Settings())) {}

void BareClient::LogIn(const std::string& deviceId) {
  const Json login = Ask("/user/guest/login", {{"udid", deviceId}, {"devicePlatform", "android"}});
  common["userId"] = login.at("userId");
  common["deviceToken"] = login.at("deviceToken");
  uid = login.at("uid");
}

Json BareClient::Send(const std::string& path, const Json& members) {
  return Json::parse(Open(transport(path, Body(members)).body));
}

Json BareClient::Ask(const std::string& path, const Json& members) {
  Json reply = Send(path, members);
  if (reply.at("success") != true) throw std::runtime_error(path + " was refused: " + reply.dump());
  return std::move(reply.at("result"));
}

int BareClient::RefusalOf(const std::string& path, const Json& members) {
  const Json reply = Send(path, members);
  return reply.at("success") == true ? 0 : reply.at("code").get<int>();
}

Json BareClient::Race(bool won) {
  Ask("/pvp/start");
  return Ask("/pvp/result", {{"result", won ? 1 : 0}});
}

std::string BareClient::Seal(const std::string& text) const {
  return Envelope::Seal(m_cipher, text, 0);
}

std::string BareClient::Open(const std::string& body) const {
  return Envelope::Open(m_cipher, body).value();
}

std::string BareClient::BodyWith(std::string_view members) const {
  std::string text = common.dump();
  text.pop_back();
  return Seal(text + "," + std::string(members) + "}");
}

std::string BareClient::Body(const Json& members) const {
  Json request = common;
  request.merge_patch(members);
  return Seal(request.dump());
}

}  // namespace torqlet::server
