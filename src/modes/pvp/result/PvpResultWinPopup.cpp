/*
 * Adds the race time and the winning streak to the shared result. The streak decides the height of
 * the background, and the foot is then placed by that height. Without data of its own type the
 * popup plays its sound and leaves its widgets alone.
 */
#include "modes/pvp/result/PvpResultWinPopup.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/ScreenArguments.h"
#include "modes/pvp/PvpManager.h"
#include "player/util/PvpPrizes.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr int kWinningHelpId = 27;

}  // namespace

TQ_BIND(PvpResultWinPopup, m_bgSprite, MinHeight, MaxHeight, m_recordLabel, m_winningStreakTextLabel,
        m_winningStreakValueLabel, m_winningStreakObject, m_footObject, onClickRanking, onClickInfo);

void PvpResultWinPopup::SetPopupInfo(const PopupInfo& info) {
  PlayEffect("vs_result_win");
  if (const auto data = info.Data<PvpResultWinPopupData>()) {
    ShowResult(*data, true);
    m_recordLabel->SetText(RaceTime(data->LapTime, RaceTimeForm::Running));
    ShowStreak(data->winningStreak);
  }
  Base::SetPopupInfo(info);
}

void PvpResultWinPopup::ShowStreak(int winningStreak) {
  // A single win is no streak: 1 gives MinHeight and hides the row, 2 gives MaxHeight and shows
  // it.
  const bool isStreak = winningStreak > 1;
  m_bgSprite->SetSize({m_bgSprite->Size().x, static_cast<float>(isStreak ? MaxHeight : MinHeight)});
  // Has to follow SetSize, as it reads the new height: a background 500 high puts the foot at
  // -500.
  m_footObject->position.y = -m_bgSprite->Size().y;
  m_winningStreakObject->SetActive(isStreak);
  m_winningStreakTextLabel->SetText(LangPack::Format("PvpWinningStreakDesc", winningStreak));
  m_winningStreakValueLabel->SetText(Amount(PvpStreakBadges(winningStreak)));
}

void PvpResultWinPopup::onClickRanking() {
  PlayClick();
  TQUtil::ShowPvpRankingPopup();
}

void PvpResultWinPopup::onClickInfo() {
  PlayClick();
  ShowFaqDetail(kWinningHelpId);
}

}  // namespace torqlet
