#pragma once

#include <gtest/gtest.h>

#include "data/StaticTables.h"
#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "framework/Config.h"

namespace torqlet {

/// A fresh run on the small tables of fixtures/rules, with an empty store, a clock that stands still and scripted
/// draws.
class FixtureTablesTest : public testing::Test {
 protected:
  FixtureTablesTest() {
    Assets::Instance().AddOverride(ProgramFolder() / "fixtures/rules");
    LoadStaticTables();
  }

  Runtime runtime;
  VirtualClock& clock = VirtualClock::Install(DateTime(2026, 1, 5, 9));
  ScriptedRandom& draws = ScriptedRandom::Install();
  Preferences& store = Preferences::Instance();
};

}  // namespace torqlet
