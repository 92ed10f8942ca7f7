#include "player/wiring/Wiring.h"

#include "net/TQWWW.h"
#include "player/user/TQUser.h"
#include "player/util/Popups.h"
#include "player/wiring/StandbyModeManager.h"
#include "ui/UiEvents.h"

namespace torqlet {
namespace {

/// The quit time is the last moment the game was seen running, so that a kill pays only the time really away.
void SaveSeen() {
  auto& user = TQUser::Instance();
  // An absence that has not been paid for yet goes on, also on the way from the title, before it is weighed.
  const bool isPlaying = user.Scene == Scene::Game || user.Scene == Scene::TimeAttackGame || user.Scene == Scene::Pvp;
  if (user.isEnterGame && isPlaying && !user.isOfflineOfferPending) user.SaveQuitTime();
}

void Leave() {
  if (!TQUser::Instance().isEnterGame) return;
  SaveSeen();
  TQUser::Instance().SetPlayTime();
}

void ComeBack() {
  auto& user = TQUser::Instance();
  user.isShowAD = false;
  if (user.Scene == Scene::Game) TQUtil::ShowOfflineRewardPopup();
  // An absence too short to be paid is over, and one that is paid waits for its popup.
  SaveSeen();
  user.SetAccessDateTime();
}

}  // namespace

void ConnectRules() {
  auto& ui = UiEvents::Instance();
  ui.RootStarted.Connect([] { StandbyModeManager::Instance().ReloadInvoke(); });
  ui.PlayerActed.Connect([] { StandbyModeManager::Instance().Action(); });
  ui.IdleTimedOut.Connect([] { StandbyModeManager::Instance().ShowStandbyModePopup(); });
  ui.StillRunning.Connect(SaveSeen);
  ui.EnteredBackground.Connect(Leave);
  ui.EnteredForeground.Connect(ComeBack);
  ui.Quitting.Connect([](bool wasInBackground) {
    if (!wasInBackground) Leave();
  });
  TQWWW::NicknameReceived().Connect([](const std::string& nickname) { TQUser::Instance().SetNickname(nickname); });
}

}  // namespace torqlet
