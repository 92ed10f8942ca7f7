#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Driver.h"

namespace torqlet {

/// A running engine with an empty stage, for tests of components below the game itself.
class SceneTest : public testing::Test, protected Driver {
 protected:
  SceneTest();

  /// Adds a file to the assets of this test.
  void WriteAsset(std::string_view path, std::string_view content);
  /// Builds the template under the root and runs one step, so that it has started.
  SceneObject& Build(std::string_view xml);

 private:
  DataFolder m_assets;
  int m_templates = 0;
};

}  // namespace torqlet
