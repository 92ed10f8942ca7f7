/*
 * Shows and hides the small cells for boosts in force. Status marks whether a cell is in use, and
 * the strip picks free cells by it, so showing and hiding change Status together with visibility.
 * The timed cell also checks the user's boost at each Show and hides itself if that is not
 * running.
 */
#include "game/widgets/BuffThumbnailCell.h"

#include "engine/scene/Bind.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/widgets/ScreenArguments.h"
#include "game/widgets/TeamBuffUI.h"
#include "player/user/TQUser.h"
#include "player/wiring/MainScreen.h"
#include "ui/widgets/text/TimerUI.h"

namespace torqlet {
namespace {

constexpr int kTeamBuffHelpId = 9;

}  // namespace

TQ_BIND(BuffThumbnailCell, m_iconSprite, m_valueLabel, onClick);

void BuffThumbnailCell::Show() {
  Status = CommonStatus::Play;
  SetActive(true);
}

void BuffThumbnailCell::Hide() {
  SetActive(false);
  Status = CommonStatus::Cache;
}

// Show() and Hide() are virtual, so a derived cell's own versions run from here.
void BuffThumbnailCell::Show(const std::shared_ptr<const TeamBuff>& teamBuff) {
  if (!teamBuff) return Hide();
  Show();
  DrawTeamBuff(*teamBuff, m_iconSprite, m_valueLabel);
}

void BuffThumbnailCell::onClick() {
  ShowFaqDetail(kTeamBuffHelpId);
}

TQ_BIND(GoldBuffThumbnailCell, m_timerUI, isSpeedUp);

void GoldBuffThumbnailCell::HandleStart() {
  m_timerUI->setTextType(TimerUI::TextType::MMSS);
  // The timer's end is broadcast so that other displays can redraw, and the track's gold per
  // second, which a boost may affect, is updated after it.
  m_timerUI->setFinishedCallback([this] {
    Broadcast(isSpeedUp ? "OnChangeSpeedUp" : "OnChangeDoubleGoldBuff");
    MainScreen::Instance().UpdateTrackGoldPerSec();
  });
}

void GoldBuffThumbnailCell::Show() {
  BuffThumbnailCell::Show();
  // Comes after the base Show because it may hide the cell again; the other order would leave an
  // ended boost on screen.
  Refresh();
}

void GoldBuffThumbnailCell::Refresh() {
  const TQUser& user = TQUser::Instance();
  if (isSpeedUp ? user.isSpeedUp() : user.isDoubleGoldBuff()) {
    // The end time is read anew at each refresh, so a changed end time reaches the countdown.
    m_timerUI->Restart(isSpeedUp ? user.SpeedUpEndTime() : user.DoubleGoldBuffEndTime());
  } else {
    m_timerUI->Reset();
    Hide();
  }
}

}  // namespace torqlet
