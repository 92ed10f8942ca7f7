#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/records/PvpDeck.h"
#include "framework/KWBehaviour.h"

namespace torqlet {

class BuffThumbnailCell;
class CarUI;
class Label;
class Sprite;
class Tween;
struct CarData;

/// One side of a match. On the versus screen it has only what Set fills; in the race it has all but the racers.
class PvpPlayInfoUI : public KWBehaviour {
  TQ_COMPONENT(PvpPlayInfoUI, KWBehaviour);

 public:
  static constexpr float NORMAL_SCALE = 0.9f, WINNER_SCALE = 1;

  void Set(const CarDeck& deck, std::string_view nickname, int trophy);
  const CarData& CarOfLeg(int leg) const;
  void SetTeamBuff(const std::shared_ptr<TeamBuff>& buff);
  void SetLap(int laps);
  /// Marks the car of that leg as driving, and those before it as done.
  void SetSelectIndex(int leg);
  void SetScale(bool leading);

  void Show();
  void Hide() { SetActive(false); }
  void Reset();

 private:
  /// Both by leg.
  std::vector<Ref<CarUI>> m_carList;
  std::vector<Ref<Sprite>> m_racerSprites;
  Ref<Label> m_trophyValueLabel, m_nicknameLabel, m_lapLabel;
  Ref<Tween> m_tweener;
  Ref<BuffThumbnailCell> m_buffCell;
  Ref<SceneObject> m_rank1stObject, m_rank2ndObject;
};

}  // namespace torqlet
