/*
 * Checks how assets get from files, downloads and bundles to the code that uses them. Queue starts
 * one loopback server per download and hands its address and a digest to AssetManager; the result
 * lands in outcomes, as 1 for success, 0 for failure or -1 for a timeout. Tests then look at the
 * cache, the requests a server saw or the asset that was loaded.
 */
#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Crypto.h"
#include "engine/widgets/Texture.h"
#include "framework/resources/DownloadCache.h"
#include "framework/resources/Picture.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/resources/bundles/AssetManager.h"
#include "framework/util/Display.h"
#include "tests/loopback/LoopbackServer.h"
#include "tests/support/SceneTest.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using Kind = AssetBundleType;

std::string Zip(const std::map<std::string, std::string>& files) {
  const DataFolder folder;
  for (const auto& [path, content] : files) WriteFileAtomically(folder / "in" / path, content);
  // Runs inside the folder in, so paths are stored relative to it, and writes the archive one
  // level up, where it doesn't pack itself. The pattern * needs at least one file.
  const std::string command = fmt::format("cd '{}/in' && python3 -m zipfile -c ../out.zip *", folder.Path().native());
  EXPECT_EQ(std::system(command.c_str()), 0);
  return ReadFile(folder / "out.zip").value();
}

class ResourcesTest : public SceneTest {
 protected:
  /// Queues the download of a file from a new server, which expects the given bytes or else the served ones.
  void Queue(std::string name, std::string served, std::optional<std::string> expected = {},
             std::string_view path = "/") {
    // Taking the digest from other bytes than the served ones makes a download that fails its
    // check.
    const std::string version = Crypto::ToHex(Crypto::Md5(expected.value_or(served)));
    const auto& server = servers.emplace_back([served](const HttpRequest&) { return HttpResponse{.body = served}; });
    AssetManager::LoadAsset(
        {AssetType::AssetBundle, std::move(name), server.Url(path), version}, {},
        [this](int outcome) { outcomes.push_back(outcome); }, 1);
  }

  static std::string RootName(const Template& source) {
    return source ? source.Instantiate(Stage::Instance().Root()).name : "";
  }

  // A deque adds servers without moving those already running.
  std::deque<LoopbackServer> servers;
  std::vector<int> outcomes;
};

TEST_F(ResourcesTest, CachesByKindAndNormalisedPath) {
  WriteAsset("text/a/b.txt", "text");
  const auto load = [](Kind kind, std::string_view path) {
    return ResourcesManager::LoadAsset<const std::string>(kind, path);
  };
  const auto unit = load(Kind::Template_Unit, "a\\b");
  const auto texture = load(Kind::Texture, "a/b");
  ASSERT_TRUE(unit);
  // Equal pointers mean one cached asset: backslash and slash lead to the same entry, while the
  // texture kind has its own.
  EXPECT_EQ(load(Kind::Template_Unit, "a/b"), unit);
  EXPECT_FALSE(load(Kind::Sound, "missing"));
  EXPECT_THROW(ResourcesManager::LoadTemplate(Kind::Texture, "a/b"), std::bad_cast);

  // Clears Template_Unit along with Template, and leaves Texture.
  ResourcesManager::CleanCached(Kind::Template);
  EXPECT_NE(load(Kind::Template_Unit, "a/b"), unit);
  EXPECT_EQ(load(Kind::Texture, "a/b"), texture);
}

TEST_F(ResourcesTest, ADownloadedBundleGoesBeforeTheBuiltInFilesAndIsFetchedOnce) {
  WriteAsset("templates/Cells/A.xml", R"(<object name="built-in"/>)");
  WriteAsset("templates/Cells/B.xml", R"(<object name="built-in"/>)");
  const std::string bundle = Zip({{"Cells/A.xml", R"(<object name="patched"/>)"}, {"Cells/B.xml", "<broken"}});
  Queue("template", bundle);
  Wait(0.1);
  EXPECT_THAT(servers[0].Requests().at(0).url, testing::StartsWith("/?rnd=0."));

  // With the manager gone, the bundle must be found among earlier downloads: the second server
  // gets no request, and the outcome comes without a wait.
  AssetManager::Instance()->Object().Destroy();
  Queue("template", bundle);
  EXPECT_THAT(outcomes, ElementsAre(1, 1));
  EXPECT_TRUE(servers[1].Requests().empty());
  EXPECT_EQ(RootName(Util::LoadAsset("Cells", "A")), "patched");
  // The bundle's B is not valid XML, so the built-in one is used.
  EXPECT_EQ(RootName(Util::LoadAsset("Cells", "B")), "built-in");
}

TEST_F(ResourcesTest, TheUnitArchiveUnpacksIntoOneBundleAUnit) {
  // The unit's bundle is an archive within the archive; it is found as Pip although it is stored
  // as pip.
  Queue("template_unit", Zip({{"units/pip.bundle", Zip({{"story.txt", "Once"}})}}));
  Wait(0.1);
  const auto story = ResourcesManager::LoadAsset<const std::string>(Kind::Template_Unit, "Pip", "story");
  EXPECT_THAT(story, testing::Pointee(std::string("Once")));
}

TEST_F(ResourcesTest, ABadNameDigestOrFileFailsWithoutBlockingTheQueue) {
  // A folder with something in it sits where the file should go, so the third download can't be
  // stored.
  std::filesystem::create_directories(DownloadCache::Folder() / "blocked.bundle/in-the-way");
  Queue("../escape", "bytes");
  Queue("forged", "bytes", "other bytes");
  Queue("blocked", "bytes");
  Queue("lang", "bytes");
  Wait(0.2);
  EXPECT_THAT(outcomes, ElementsAre(0, 0, 0, 1));
  EXPECT_TRUE(servers[0].Requests().empty());
  EXPECT_FALSE(DownloadCache::Contains("forged.bundle"));
  EXPECT_EQ(DownloadCache::Read("lang"), "bytes");
}

TEST_F(ResourcesTest, AStalledDownloadTimesOut) {
  Queue("sound", "", {}, LoopbackServer::kSilentPath);
  for (int step = 0; step < kStepsPerSecond + 2; ++step) Stage::Instance().Step();
  EXPECT_THAT(outcomes, ElementsAre(-1));
}

TEST_F(ResourcesTest, AMissingTextureLeavesTheWidgetAsItWas) {
  WriteAsset("art/UITexture/Test/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 10"/>)");
  Texture* texture = Build(R"(<texture size="5 5"/>)").Get<Texture>();
  Util::SetUITexture(texture, "Test", "wide");
  Util::SetUITexture(texture, "Test", "missing");
  // The size is the 30 by 10 of the first picture's viewBox; the missing one changes nothing but
  // the list of problems.
  EXPECT_EQ(texture->Size(), Vec2(30, 10));
  EXPECT_THAT(Problems(), testing::Contains("Missing texture: UITexture/Test/missing"));
}

}  // namespace
}  // namespace torqlet
