#include "tests/support/SceneTest.h"

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/templates/Template.h"

namespace torqlet {

SceneTest::SceneTest() {
  Assets::Instance().AddOverride(m_assets.Path());
}

void SceneTest::WriteAsset(std::string_view path, std::string_view content) {
  ASSERT_TRUE(WriteFileAtomically(m_assets / path, content));
}

SceneObject& SceneTest::Build(std::string_view xml) {
  const std::string name = fmt::format("test{}", ++m_templates);
  WriteAsset(fmt::format("templates/{}.xml", name), xml);
  SceneObject& root = Template::Load(name).Instantiate(Stage::Instance().Root());
  Step();
  return root;
}

}  // namespace torqlet
