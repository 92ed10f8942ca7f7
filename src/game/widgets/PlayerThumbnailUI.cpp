/*
 * Shows the player's level, experience, name and portrait. Init draws everything and connects to
 * the experience signal, which calls Refresh for the level and bar; disabling the component
 * disconnects it.
 */
#include "game/widgets/PlayerThumbnailUI.h"

#include "data/tables/CharacterTable.h"
#include "data/tables/PlayerLevelTable.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/LangPack.h"
#include "game/widgets/CarPictures.h"
#include "player/user/TQUser.h"

namespace torqlet {
namespace {

/// The bar is never emptier than this, so that its round ends have room.
constexpr float kBarStart = 0.08f;

}  // namespace

TQ_BIND(PlayerThumbnailUI, m_levelLabel, NickNameLabel, m_progressBar, CharacterIconSprite);

void PlayerThumbnailUI::Init() {
  TQUser& user = TQUser::Instance();
  Refresh();
  // Dropping an earlier connection first keeps a repeated Init from leaving two handlers.
  user.OnChangeExp.Disconnect(*this);
  user.OnChangeExp.Connect(*this, [this](int) { Refresh(); });

  if (NickNameLabel) NickNameLabel->SetText(user.Nickname());
  const auto racer = CharacterTable::GetData(user.PlayerCharacterID());
  if (racer && CharacterIconSprite) CharacterIconSprite->SetImage(RacerIconName(racer->id));
}

void PlayerThumbnailUI::Refresh() {
  const TQUser& user = TQUser::Instance();
  if (m_levelLabel) m_levelLabel->SetText(LangPack::Format("PlayerLevelBadge", user.Level()));
  if (!m_progressBar) return;
  const auto level = user.PlayerLevelData();
  // Experience is squeezed into the part of the bar above 0.08: 50 of 100 gives 0.5 * 0.92 + 0.08
  // = 0.54. Without a level row the bar is set to 0.
  m_progressBar->SetValue(
      level ? static_cast<float>(user.Exp()) * (1 - kBarStart) / static_cast<float>(level->Exp) + kBarStart : 0);
}

void PlayerThumbnailUI::HandleDisabled() {
  // Only Init connects again, so after being disabled the portrait needs another Init to follow
  // the experience.
  TQUser::Instance().OnChangeExp.Disconnect(*this);
}

}  // namespace torqlet
