#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "player/wiring/MainScreen.h"

namespace torqlet {

/// A main screen that keeps what each slot shows, as the real garage does, and fails the test when it is told to put
/// something where one of the player's cars or boxes still stands.
class FakeGarage : public MainScreen, public Lifetime {
 public:
  /// Team and slot; team 0 is the normal page.
  using Place = std::pair<int, int>;
  using Board = std::map<Place, std::shared_ptr<const void>>;

  /// What the car and box lists say. Fails the test for a slot that is shared or not owned.
  static Board FromLists();

  FakeGarage() { Attach(*this, *this); }

  /// What the player does on the board, with the board's own part of it.
  std::shared_ptr<Car> Merge(std::shared_ptr<Car> base, std::shared_ptr<Car> material, bool isAuto = false);
  std::shared_ptr<Car> Open(std::shared_ptr<CarBox> box);
  void Sell(std::shared_ptr<Car> car);

  void Build() override { RefreshGarage(); }
  void RefreshGarage() override { board = FromLists(); }
  void ShowNewCar(const std::shared_ptr<Car>& car) override;
  void ShowNewCarBox(const std::shared_ptr<CarBox>& box) override;
  void SelectGaragePage(int teamID) override { page = teamID; }
  void ShowCaster(CasterTiriggerType trigger) override { remarks.push_back(trigger); }
  void UpdateTrackGoldPerSec() override { ++goldRateUpdates; }

  Board board;
  int page = 0;
  int goldRateUpdates = 0;
  bool wasTierUp = false;
  std::vector<CasterTiriggerType> remarks;

 private:
  void Put(Place place, std::shared_ptr<const void> thing);
  void Take(const std::shared_ptr<const void>& thing);
};

}  // namespace torqlet
