/*
 * Covers the way from a lobby into a race: the visit is noted, the race is paid for and the scene
 * is changed. Payment does not start the race by itself but calls back, at once for a ticket and
 * later for a video.
 */
#include "modes/relay/RaceEntrance.h"

#include "app/SceneTransitionManager.h"
#include "app/adverts/AdvertisementManager.h"
#include "data/records/Wealth.h"
#include "engine/core/Preferences.h"
#include "framework/lang/LangPack.h"
#include "player/wiring/BadgeManager.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

void NoteLobbyVisit(std::string_view key) {
  // Once the key is set, further visits neither write nor refresh the badges.
  if (Preferences::Instance().GetInt(key) != 0) return;
  Preferences::Instance().SetInt(key, 1);
  BadgeManager::RefreshBadges();
}

void EnterRaceScene(std::string sceneName) {
  SoundManager::instance().StopSound(SoundType::effect, "drone");
  SceneTransitionManager::Instance().TransitionTo(std::move(sceneName), true);
}

void PayForRace(RaceMode mode, const Action& paid) {
  const bool isPvp = mode == RaceMode::Pvp;
  Wealth& wallet = Wealth::Instance();
  if (!(isPvp ? wallet.ValidPvpTicket() : wallet.ValidTimeAttackTicket())) {
    const auto placement = isPvp ? AdvertisementManager::Pvp : AdvertisementManager::TimeAttack;
    // Captures a copy of the action, because the caller's reference may be gone when the video
    // ends.
    AdvertisementManager::Instance()->ShowRewardBasedVideo(placement, [paid](bool rewarded) {
      if (rewarded) paid();
    });
  } else if (isPvp ? wallet.UsePvpTicket(1) : wallet.UseTimeAttackTicket(1)) {
    paid();
  } else {
    // Reached when the wallet reported a ticket but would not spend it; the race then stays
    // unpaid.
    AlertManager::Show(AlertType::Warning,
                       LangPack::Get(isPvp ? "AlertWarningLackPvpTicket" : "AlertWarningLackTimeAttackTicket"));
  }
}

}  // namespace torqlet
