#pragma once

#include "data/records/BuffList.h"
#include "data/tables/CharacterTable.h"
#include "data/tables/TeamTable.h"
#include "screens/upgrade/UpgradeLayer.h"

namespace torqlet {

/// Lists every racer, owned or not.
class RacerUpgradeLayer : public UpgradeLayer {
  TQ_COMPONENT(RacerUpgradeLayer, UpgradeLayer);

 public:
  void Init(int depth) override;

 protected:
  void HandleStart() override { PullListWithinBounds(); }

 private:
  CharacterTable::Rows m_data;
};

/// Lists the teams whose buff can be raised.
class TeamUpgradeLayer : public UpgradeLayer {
  TQ_COMPONENT(TeamUpgradeLayer, UpgradeLayer);

 public:
  void Init(int depth) override;

 private:
  TeamTable::Rows m_data;
};

/// Lists the car parts, by their rows' `Index`.
class PartsUpgradeLayer : public UpgradeLayer {
  TQ_COMPONENT(PartsUpgradeLayer, UpgradeLayer);

 public:
  void Init(int depth) override;

 private:
  BuffList::List m_data;
};

/// Lists the remaining upgrades, which all cost diamonds.
class OtherUpgradeLayer : public UpgradeLayer {
  TQ_COMPONENT(OtherUpgradeLayer, UpgradeLayer);

 public:
  void Init(int depth) override;

 private:
  BuffList::List m_data;
};

}  // namespace torqlet
