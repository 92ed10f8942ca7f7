/*
 * Plays a merge in three steps, each started by the end of the one before. SetPopupInfo restarts
 * the tween, whose first end starts the skeleton; the skeleton's events play sounds and reveal the
 * result, and its "end" event restarts the tween to slide out. The second end of the tween hides
 * the popup, with isFrist telling the two ends apart.
 */
#include "screens/progress/MergeAnimationPopup.h"

#include "data/records/Car.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "player/wiring/PopupArguments.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr Vec2 kSlideOut{700, 0};

}  // namespace

TQ_BIND(MergeAnimationPopup, m_preLevelLabel, m_currentLevelLabel, m_nameLabel, m_mergeSkeleton, m_tweenPosition,
        m_resultObject, FinishedTweenPosition, OnMergeEvent);

void MergeAnimationPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("merge_start");
  if (const auto data = info.Data<MergeAnimationPopupData>(); data && data->car) {
    const CarData& row = *data->car->Data;
    m_mergeSkeleton->Load("Merge/" + row.MergeSkeletonModel);
    m_tweenPosition->Restart();
    // The row's id serves as the level, so a car with id 7 shows 6 and 7.
    m_preLevelLabel->SetText(Amount(row.id - 1));
    m_currentLevelLabel->SetText(Amount(row.id));
    m_nameLabel->SetText(row.name());
  }
  Base::SetPopupInfo(info);
}

void MergeAnimationPopup::FinishedTweenPosition() {
  if (std::exchange(isFrist, false)) {
    m_mergeSkeleton->Play();
  } else {
    HideUI();
  }
}

void MergeAnimationPopup::OnMergeEvent(const std::string& name) {
  if (name == "sound_1") {
    PlayEffect("wheel_out");
  } else if (name == "sound_2") {
    PlayEffect("box");
  } else if (name == "sound_3") {
    PlayEffect("merge_result");
    m_resultObject->SetActive(true);
  } else if (name == "end") {
    // The slide starts where the object now stands: from x 0 it ends at x 700.
    m_tweenPosition->from = m_tweenPosition->Object().position;
    m_tweenPosition->to = m_tweenPosition->from + kSlideOut;
    m_tweenPosition->Restart();
  }
}

}  // namespace torqlet
