#pragma once

#include <memory>

#include "framework/KWBehaviour.h"

namespace torqlet {

class Label;
class Sprite;
struct CarData;
struct TrackData;

/// A panel that names the racer whom a car brings, that racer's team and the team's track.
class UnlockInfoUI : public KWBehaviour {
  TQ_COMPONENT(UnlockInfoUI, KWBehaviour);

 public:
  /// Fills in as much as the tables know, and returns the track if it got that far.
  std::shared_ptr<const TrackData> Show(const std::shared_ptr<const CarData>& car);
  void Hide() { SetActive(false); }
  void onClickClose() { Hide(); }

 private:
  Ref<Sprite> m_characterSprite, m_teamSprite;
  Ref<Label> m_characterLabel, m_teamLabel, m_trackLabel;
};

}  // namespace torqlet
