/*
 * Exercises the web helpers against a loopback server: the request queue, the picture loader with
 * its cache, and the patch list. A single handler answers by path with a PNG, a bare status or
 * plain words that carry a cookie. Results arrive through callbacks that fill `statuses` or a
 * local, so frames have to run, by Wait or Step, between a request and its check. The server's
 * request count tells whether a picture came over the network or out of the cache.
 */
#include "engine/core/Assets.h"
#include "engine/draw/Bitmap.h"
#include "engine/widgets/Texture.h"
#include "framework/extras/MeshRenderer.h"
#include "net/extras/ImageLoader.h"
#include "net/extras/JSON.h"
#include "net/extras/PhotoCache.h"
#include "net/extras/VersionInfo.h"
#include "tests/loopback/LoopbackServer.h"
#include "tests/support/SceneTest.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using Status = HttpManager::HttpStatus;

std::string WhitePng(int width, int height) {
  const DataFolder folder;
  Bitmap{width, height, std::vector<std::uint32_t>(width * height, 0xFFFFFFFF)}.SavePng(folder / "white.png");
  return ReadFile(folder / "white.png").value();
}

class WebExtrasTest : public SceneTest {
 protected:
  // Keeps the status and drops the body, so the order of `statuses` is the order in which the
  // callbacks ran.
  HttpManager::CallbackByte Record() {
    return [this](Status status, const std::string&) { statuses.push_back(status); };
  }

  /// Shows the path's picture and returns what the callback was told.
  std::optional<bool> Display(std::string_view path) {
    // Stays empty while the callback has not run, which sets "no answer" apart from a reported
    // false.
    std::optional<bool> told;
    ImageLoader::DisplayImage(&photo, server.Url(path), 0, true, true, [&](bool ok) { told = ok; });
    Wait(0.1);
    return told;
  }

  /// Forgets the pictures in memory, as a new start does.
  static void RestartCache() { Runtime::Install(std::make_unique<PhotoCache>()); }

  LoopbackServer server{[png = WhitePng(40, 20)](const HttpRequest& request) -> HttpResponse {
    // A prefix match, so "/photo" and "/photo0" to "/photo5" give the same picture under different
    // URLs, and each URL needs its own fetch.
    if (request.url.starts_with("/photo")) return {.body = png};
    // "/status/" is 8 characters long: "/status/404" leaves "404" and is answered with status 404.
    if (request.url.starts_with("/status/")) return {.status = std::stoi(request.url.substr(8))};
    return {.body = "words", .headers = {{"Set-Cookie", "id=secret"}}};
  }};
  std::vector<Status> statuses;
  Texture& photo = *Build("<texture/>").Get<Texture>();
};

TEST_F(WebExtrasTest, TheQueueSendsInOrderWithTheCookieAndThenEnds) {
  testing::internal::CaptureStderr();
  HttpManager::Get(server.Url("/a"), {{"q", "1&2"}}, Record());
  HttpManager::Post(server.Url("/b"), HttpManager::Fields{{"x", "y z"}}, Record());
  Wait(0.2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("secret")));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  // The "&" inside the value must be escaped as %26, or it would start a second parameter.
  EXPECT_EQ(requests[0].url, "/a?q=1%262");
  EXPECT_EQ(requests[1].body, "x=y%20z");
  // The cookie came with the reply to "/a", so the second request can carry it only if it is sent
  // after that reply.
  EXPECT_THAT(requests[1].headers, testing::Contains(testing::Pair("COOKIE", "id=secret")));
  EXPECT_THAT(statuses, ElementsAre(Status::Ok, Status::Ok));
  // Once both requests are done the queue's instance is gone; it does not stay for the next test.
  EXPECT_FALSE(HttpManager::HasInstance());
}

TEST_F(WebExtrasTest, NoFailureIsReportedAsOk) {
  HttpManager::Post(server.Url(LoopbackServer::kSilentPath), "data", Record());
  for (const char* path : {"/status/404", "/status/500", "/status/418"})
    HttpManager::Get(server.Url(path), {}, Record());
  HttpManager::Get(LoopbackServer::kDeadUrl, {}, Record());
  // The limit itself still counts as waiting: at 40,000 nothing is reported, and one unit more
  // gives Timeout. The four later requests stay unreported meanwhile, because they queue behind
  // the silent one.
  DeviceClock().Advance(TimeSpan(40'000));
  Stage::Instance().Step();
  EXPECT_THAT(statuses, ElementsAre());
  DeviceClock().Advance(TimeSpan(1));
  Stage::Instance().Step();
  Wait(0.2);
  // 404 and 500 have statuses of their own, while 418 and the dead URL both end as Unknown.
  EXPECT_THAT(statuses, ElementsAre(Status::Timeout, Status::NotFound, Status::ServerException, Status::Unknown,
                                    Status::Unknown));
}

TEST_F(WebExtrasTest, APhotoIsFetchedAgainOnlyWhenItsFileIsDamagedOrAWeekUnused) {
  // Drops the pictures in memory first, so a count that does not grow means the picture came from
  // its file. The count is the total since the test began: 1, 1, 2, 3.
  const auto fetchesAfterRestart = [&] {
    RestartCache();
    EXPECT_EQ(Display("/photo"), true);
    EXPECT_EQ(photo.Size(), Vec2(40, 20));
    return server.Requests().size();
  };
  EXPECT_EQ(fetchesAfterRestart(), 1u);
  DeviceClock().Advance(TimeSpan::FromDays(6));
  EXPECT_EQ(fetchesAfterRestart(), 1u);
  // Text in place of the picture must lead to a new fetch rather than to a failed display.
  WriteFileAtomically(PhotoCache::Instance().FileOf(server.Url("/photo")), "damaged");
  EXPECT_EQ(fetchesAfterRestart(), 2u);
  // Eight days after the fetch that replaced the damaged file, so the file has been unused for
  // more than a week.
  DeviceClock().Advance(TimeSpan::FromDays(8));
  EXPECT_EQ(fetchesAfterRestart(), 3u);
}

TEST_F(WebExtrasTest, AFailedPhotoReportsFalseAndLeavesTheDefault) {
  ASSERT_TRUE(ImageLoader::defaultPhoto());
  // Two ways to fail: an error status, and a successful reply whose body, "words", is not a
  // picture.
  for (const char* path : {"/status/404", "/not-a-picture"}) {
    EXPECT_EQ(Display(path), false);
    EXPECT_EQ(photo.Picture(), ImageLoader::defaultPhoto().art);
  }
}

TEST_F(WebExtrasTest, ANewRequestReplacesTheTargetsOldOne) {
  // This callback must never run. A frame passes before the second call, so the first request is
  // already pending when the same target is asked for again.
  ImageLoader::DisplayImage(&photo, server.Url(LoopbackServer::kSilentPath), 0, false, false, [](bool) { FAIL(); });
  Stage::Instance().Step();
  EXPECT_EQ(Display("/photo"), true);
}

TEST_F(WebExtrasTest, PrefetchedPhotosShowRoundedOnACopyOfTheMaterial) {
  // Seven URLs, the first of them empty. The empty one may neither cause a request nor keep the
  // final callback from coming, hence the six requests counted below.
  std::vector<std::string> urls{""};
  for (int i = 0; i < 6; ++i) urls.push_back(server.Url("/photo" + std::to_string(i)));
  bool cached = false;
  ImageLoader::CacheImages(urls, [&] { cached = true; });
  WaitUntil([&] { return cached; });

  auto& renderer = Build("<object/>").Add<MeshRenderer>();
  // `shared` keeps hold of the common material. Its texture must stay empty while the renderer's
  // gets the picture, which holds only if the loader gave the renderer a material of its own.
  const auto shared = renderer.material = ImageLoader::getMaterial();
  ImageLoader::DisplayImage(&renderer, urls.back(), 0.25f, false, false);
  Wait(0.1);
  EXPECT_EQ(server.Requests().size(), 6u);
  EXPECT_FALSE(shared->mainTexture);
  ASSERT_TRUE(renderer.material->mainTexture);
  const Bitmap& shown = *renderer.material->mainTexture.bitmap;
  // Opposite corners are fully transparent, while (10, 0) and (0, 10) on the edges stay white: the
  // rounding cuts the corners and leaves the rest of the edge.
  EXPECT_THAT((std::vector{shown.At(0, 0), shown.At(39, 19), shown.At(10, 0), shown.At(0, 10)}),
              ElementsAre(0, 0, 0xFFFFFFFF, 0xFFFFFFFF));
}

TEST_F(WebExtrasTest, ThePatchListSurvivesQuotesAndABadReply) {
  using namespace Velmora;
  // The reply names the bundle first, yet the table entry comes first in the stored list. An entry
  // without "url" and "version" is kept with both empty.
  PatchManager::CheckPatch(
      JSONObject(R"({"assetVersions":[{"name":"b","url":"u\"","version":"2"}],"entityVersions":[{"name":"a"}]})"));
  // A name listed twice is refused as a whole, and the list stored by the check before it remains.
  EXPECT_THROW(PatchManager::CheckPatch(JSONObject(R"({"entityVersions":[{"name":"c"},{"name":"c"}]})")),
               std::invalid_argument);
  VersionInfo stored;
  stored.Load();
  EXPECT_THAT(stored.patchInfos,
              ElementsAre(PatchInfo{AssetType::Table, "a"}, PatchInfo{AssetType::AssetBundle, "b", "u\"", "2"}));
}

}  // namespace
}  // namespace torqlet
