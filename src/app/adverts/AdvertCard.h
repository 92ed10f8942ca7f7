#pragma once

#include <vector>

#include "app/ServiceOverlay.h"

namespace torqlet {

class Label;
class ProgressBar;
class Skeleton;
class Sprite;
class Widget;
struct TeamData;

/// The placeholder advert: a card about one team that counts down and then ends by itself, as watched.
class AdvertCard : public ServiceOverlay {
  TQ_COMPONENT(AdvertCard, ServiceOverlay);

 public:
  static constexpr float kSeconds = 5;

  void Present(const TeamData& team);

 protected:
  void Step(float seconds) override;

 private:
  void ShowCountdown();

  Ref<Widget> m_backdrop;
  Ref<Sprite> m_emblem;
  Ref<Label> m_nameLabel, m_mottoLabel, m_countdownLabel;
  Ref<ProgressBar> m_progress;
  std::vector<Ref<Skeleton>> m_racers;
  std::vector<Ref<Sprite>> m_cars;
  float m_secondsLeft = kSeconds;
};

}  // namespace torqlet
