#pragma once

#include <cstdint>

#include "player/util/RewardResult.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class ParticleSystems;
class Sprite;
struct CarData;

/// Announces the one reward of a RewardPopupData. It grants nothing: its opener has done that.
class RewardPopup : public PopupUI {
  TQ_COMPONENT(RewardPopup, PopupUI);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;

 private:
  void onClick();
  void ShowEntry(const RewardResult& entry);
  /// The kind's icon, and its name with the amount.
  void ShowAmount(RewardType type, int id, std::int64_t amount);
  void ShowCar(const CarData& car, int count);

  Ref<Sprite> m_iconSprite, m_carSprite;
  Ref<Label> m_titleLabel, m_valueLabel, m_desclabel;
  Ref<ParticleSystems> m_particles;
};

}  // namespace torqlet
