/*
 * Fills the profile popup from the user, the character table, the running race and the lifetime
 * records. SetPopupInfo sets the texts and the racer before it hands over to the base class, and
 * ShowRecords covers the income and the counters. The content object is switched on separately, by
 * FinishedOpenTween.
 */
#include "screens/progress/PlayerInfoPopup.h"

#include "data/tables/CharacterTable.h"
#include "data/tables/PlayerLevelTable.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "game/GameLayer.h"
#include "player/progress/RecordManager.h"
#include "player/user/TQUser.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(PlayerInfoPopup, m_contentObject, m_decoSkeletons, m_racerSkeleton, m_levelLabel, m_expLabel, m_goldLabel,
        NicknameLabel, m_carFusionLabel, m_rareCarLabel, m_adLabel, PlayTimeLabel, UseQuickMergeLabel,
        FinishedOpenTween);

void PlayerInfoPopup::SetPopupInfo(const PopupInfo& info) {
  // Sorted relative to this popup's own depth, so the decorations follow it wherever it is
  // stacked.
  for (Skeleton* decoration : m_decoSkeletons) decoration->Object().sortingOrder = LowDepth + 1;

  const TQUser& user = TQUser::Instance();
  NicknameLabel->SetText(user.Nickname());
  m_levelLabel->SetText(LangPack::Format("PlayerInfoLevel", user.Level()));
  // Without a level row there is no total to show, and the label keeps the text it had.
  if (const auto next = user.PlayerLevelData())
    m_expLabel->SetText(LangPack::Format("NumberOutOfHighlighted", Amount(user.Exp()), Amount(next->Exp)));
  if (const auto racer = CharacterTable::GetData(user.PlayerCharacterID())) {
    m_racerSkeleton->Load("Character/" + racer->Model, racer->Skin);
    m_racerSkeleton->Play(Skeleton::kMainAnimation, true);
  }
  ShowRecords();

  PlayEffect("title_myinfo");
  Base::SetPopupInfo(info);
}

void PlayerInfoPopup::ShowRecords() {
  const GameLayer* race = GameLayer::Find();
  // The income lives in the race's layer, so without one it is shown as zero.
  m_goldLabel->SetText(LangPack::Format("PlayerInfoGoldPerSecond", Amount(race ? race->GoldPerSec : 0.f, 1)));
  PlayTimeLabel->SetText(TQUser::Instance().GetNowPlayTimeString());

  const auto count = [](RecordType type) { return Amount(RecordManager::Instance().Get(type)); };
  m_carFusionLabel->SetText(count(RecordType::FusionCar));
  m_rareCarLabel->SetText(count(RecordType::GainRareCar));
  m_adLabel->SetText(count(RecordType::WatchAD));
  UseQuickMergeLabel->SetText(count(RecordType::UseQuickMerge));
}

}  // namespace torqlet
