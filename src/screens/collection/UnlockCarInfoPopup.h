#pragma once

#include <memory>

#include "ui/popup/PopupUI.h"

namespace torqlet {

class Label;
class Sprite;
class Texture;
class UnlockInfoUI;
struct CarData;

struct UnlockCarInfoPopupData : PopupData {
  explicit UnlockCarInfoPopupData(std::shared_ptr<const CarData> car) : cardata(std::move(car)) {}

  std::shared_ptr<const CarData> cardata;
};

/// Presents the racer, the team and the track that a car has unlocked. The first one ever closed leads on to the review
/// request and a package offer. The template for a team without a track leaves out all the track's parts.
class UnlockCarInfoPopup : public PopupUI {
  TQ_COMPONENT(UnlockCarInfoPopup, PopupUI);

 public:
  void Show(const std::shared_ptr<const CarData>& car);

 protected:
  void SetPopupInfo(const PopupInfo& info) override;
  void HandleDestroyed() override;

 private:
  void onClickTrackResistance();

  Ref<UnlockInfoUI> m_unlockInfoUI;
  Ref<Texture> m_trackTexture;
  Ref<Label> m_trackDescLabel, m_trackBuffLabel, m_trackResistanceContentLabel;
  Ref<Sprite> m_trackResistanceIconSprite;
  Ref<SceneObject> m_trackResistanceContentObject;
};

}  // namespace torqlet
