#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/Car.h"
#include "data/records/Wealth.h"
#include "engine/core/DataFolder.h"
#include "player/garage/CarBoxManager.h"
#include "player/garage/CarManager.h"
#include "player/garage/StorageManager.h"
#include "player/user/TQUser.h"
#include "tests/data/FixtureTablesTest.h"
#include "tests/player/FakeGarage.h"
#include "ui/popup/PopupData.h"

namespace torqlet {

/// A new player in the main scene, with a fake garage and no UI: the starter car stands in slot 0 of five.
class PlayerTest : public FixtureTablesTest {
 protected:
  PlayerTest();

  /// Loads the saved game after an empty one, so that nothing can survive in memory only.
  void Reload();
  /// Everything about the game in memory that a reload must give back.
  static std::string State();

  /// Grants a car as a reward and returns it, or none when it had to wait.
  std::shared_ptr<Car> Win(int carID);
  void FillPage(int carID);

  /// Gives the scene a UI root, and every kind of popup an empty template.
  void EnablePopups();
  std::vector<PopupType> Requested() const;
  static void Step();

  /// From now on the server answers every request with this text, and notes it in `requests`.
  void ServerReplies(std::string reply);
  /// Runs until the replies have come.
  static void AwaitServer();

  std::optional<FakeGarage> garage{std::in_place};
  TQUser& user = TQUser::Instance();
  Wealth& wallet = Wealth::Instance();
  CarManager& cars = CarManager::Instance();
  CarBoxManager& boxes = CarBoxManager::Instance();
  StorageManager& storage = StorageManager::Instance();
  std::vector<PopupInfo> popups;
  /// Path and parameters.
  std::vector<std::pair<std::string, JSONObject>> requests;

 private:
  Lifetime m_listening;
  std::optional<DataFolder> m_templates;
};

}  // namespace torqlet
