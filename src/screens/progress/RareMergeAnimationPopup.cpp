/*
 * Plays a rare car's merge animation and times the sounds, the extra effect and the background by
 * its events. SetPopupInfo loads and starts the skeleton; its events arrive in OnMergeEvent, where
 * "effect_start" runs StartEffect and the others look up a sound. CollectView decides when the
 * background appears: at once if it is false, with the effect if it is true.
 */
#include "screens/progress/RareMergeAnimationPopup.h"

#include <utility>

#include "data/records/Car.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Sprite.h"
#include "player/wiring/PopupArguments.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr std::pair<std::string_view, std::string_view> kEventSounds[] = {
    {"sound_hit", "box_open"},           {"sound_iron", "hero_merge_iron"},  {"sound_result", "hero_merge_result"},
    {"sound_throw", "hero_merge_throw"}, {"sound_merge_1", "merge_1"},       {"sound_wheel", "wheel_out"},
    {"sound_box", "box_open"},           {"sound_thunder", "merge_thunder"},
};

}  // namespace

TQ_BIND(RareMergeAnimationPopup, m_mergeSkeleton, m_effectSkeleton, m_bgTopSprite, m_bgBottomSprite, m_bgTweeners,
        OnMergeEvent);

void RareMergeAnimationPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("hero_merge_start");
  if (const auto data = info.Data<RareMergeAnimationPopupData>(); data && data->car) {
    // Kept as a member because StartEffect reads the car later, and stored before the skeleton is
    // shown, since its events lead there.
    m_car = data->car;
    const CarData& row = *m_car->Data;
    m_mergeSkeleton->Load("Merge/" + row.MergeSkeletonModel, row.MergeSkeletonSkin);
    m_mergeSkeleton->Show(row.MergeSkeletonAnimation);
    m_bgTopSprite->color = row.MergeColorTop;
    m_bgBottomSprite->color = row.MergeColorBottom;
    if (!row.CollectView) ShowBackground();
  }
  Base::SetPopupInfo(info);
}

void RareMergeAnimationPopup::OnMergeEvent(const std::string& name) {
  if (name == "effect_start") StartEffect();
  for (const auto& [event, sound] : kEventSounds) {
    // The event names in the table are distinct, so at most one sound plays here, and a name not
    // listed plays none.
    if (event == name) PlayEffect(sound);
  }
}

void RareMergeAnimationPopup::StartEffect() {
  m_effectSkeleton->Show();
  if (m_car->Data->CollectView) {
    PlayEffect("merge_thunder");
    ShowBackground();
  } else {
    PlayEffect("hero_merge_result");
  }
}

void RareMergeAnimationPopup::ShowBackground() {
  m_bgTopSprite->SetActive(true);
  m_bgBottomSprite->SetActive(true);
  for (Tween* tween : m_bgTweeners) tween->Restart();
}

}  // namespace torqlet
