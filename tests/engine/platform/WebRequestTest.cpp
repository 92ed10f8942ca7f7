/*
 * Sends requests through WebRequest to a loopback server in the same process and checks the
 * finished responses. Fetch starts a transfer, waits on the shared Web object and hands back the
 * response. Limits on Web and the CA file in Settings are shared state, so a test sets them before
 * the fetch they concern.
 */
#include "engine/platform/WebRequest.h"

#include <gmock/gmock.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Settings.h"
#include "engine/platform/Url.h"
#include "tests/loopback/LoopbackServer.h"

namespace torqlet {
namespace {

using testing::HasSubstr;

HttpResponse Echo(const HttpRequest& request) {
  // The target answers 200, so a client that followed the redirect would hide the 302 that the
  // failure test looks for.
  if (request.url == "/moved") return {.status = 302, .headers = {{"Location", "/"}}};
  return {.status = request.url == "/missing" ? 404 : 200,
          .body = request.body.value_or("got"),
          .headers = {{"X-Seen", "yes"}}};
}

class WebRequestTest : public testing::Test {
 protected:
  static HttpResponse Fetch(HttpRequest request) {
    WebRequest transfer(std::move(request));
    Web::Instance().WaitForTransfers();
    EXPECT_TRUE(transfer.IsDone());
    return transfer.Response();
  }

  Runtime runtime;
  LoopbackServer server{Echo};
};

TEST_F(WebRequestTest, PostsBytesAndHeaders) {
  // The length keeps the zero byte; built from the literal alone, the string would end after the
  // a.
  const std::string bytes("a\0b", 3);
  const HttpResponse response = Fetch({server.Url("/echo"), bytes, {{"X-Sent", "1"}}});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, bytes);
  EXPECT_EQ(response.Header("x-seen"), "yes");
  EXPECT_THAT(server.Requests().at(0).headers, testing::Contains(testing::Pair("X-Sent", "1")));
  EXPECT_EQ(Fetch({server.Url("/")}).body, "got");
}

TEST_F(WebRequestTest, EveryFailureIsAnError) {
  Web::Instance().replyLimit = 100;
  EXPECT_THAT(Fetch({server.Url("/missing")}).error, HasSubstr("404"));
  EXPECT_THAT(Fetch({server.Url("/moved")}).error, HasSubstr("302"));
  // Echo returns the body it was sent, so 101 bytes come back, one over the limit.
  EXPECT_THAT(Fetch({server.Url("/"), std::string(101, 'x')}).error, HasSubstr("too large"));
  EXPECT_THAT(Fetch({server.Url("/"), {}, {{"A", "b\r\nC: d"}}}).error, HasSubstr("line break"));
  EXPECT_NE(Fetch({LoopbackServer::kDeadUrl}).error, "");
  EXPECT_NE(Fetch({"/no/embedded/server"}).error, "");
}

TEST_F(WebRequestTest, SilenceEndsATransferAndSoDoesItsOwner) {
  {
    // Still unanswered when the block ends, so it is the destructor that has to end the transfer.
    WebRequest abandoned({server.Url(LoopbackServer::kSilentPath)});
    EXPECT_FALSE(abandoned.IsDone());
    EXPECT_TRUE(Web::Instance().IsTransferring());
  }
  EXPECT_FALSE(Web::Instance().IsTransferring());
  Web::Instance().silenceLimit = std::chrono::milliseconds(50);
  EXPECT_THAT(Fetch({server.Url(LoopbackServer::kSilentPath)}).error, HasSubstr("Timeout"));
}

TEST_F(WebRequestTest, PlainHttpStaysOnThisMachine) {
  // In the second address localhost is merely the user name before the @, and the third is a host
  // whose name begins like a loopback address.
  for (const char* url :
       {"http://example.org/", "http://localhost@example.org/", "http://127.0.0.1.example.org/", "file:///etc/hosts"}) {
    EXPECT_THAT(Fetch({url}).error, HasSubstr("Only https")) << url;
  }
  EXPECT_TRUE(Url::IsLoopback("http://[::1]:80/"));
}

TEST_F(WebRequestTest, ACertificateMustBeTrusted) {
  const LoopbackServer secure(Echo, DataFolder::Instance().Path());
  EXPECT_THAT(Fetch({secure.Url("/")}).error, HasSubstr("certificate"));
  Settings::Instance().caFile = DataFolder::Instance() / "cert.pem";
  EXPECT_EQ(Fetch({secure.Url("/")}).body, "got");
}

}  // namespace
}  // namespace torqlet
