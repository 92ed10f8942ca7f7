/*
 * Shows one commentator line at a time. m_status goes to Play when a line is accepted and back to
 * Cache in Hide, which a timer or a tap calls.
 */
#include "game/effects/CasterManager.h"

#include "data/tables/CasterTable.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/user/TQUser.h"
#include "ui/ReadingTime.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(CasterManager, m_content, m_tweeners, m_faceSprite, m_textLabel, onClick);

void CasterManager::Show(CasterTiriggerType type) {
  // Checked here too, so that no random line is drawn while another shows.
  if (m_status == CommonStatus::Cache) Show(CasterTable::RandomData(type));
}

void CasterManager::Show(const std::shared_ptr<const CasterData>& line) {
  if (!TQUser::Instance().EffectEnabled() || !line || m_status != CommonStatus::Cache) return;
  m_status = CommonStatus::Play;
  m_faceSprite->SetImage(line->IconFileName);
  m_textLabel->SetText(line->descript());
  for (const auto& tween : m_tweeners) tween->Restart();
  m_content->SetActive(true);
  PlayEffect(line->Sound);
  Invoke(ReadingSeconds(line->descript()), [this] { Hide(); });
}

void CasterManager::Hide() {
  // After a tap the timer is still pending; left running, it would cut the next line short.
  CancelInvoke();
  m_status = CommonStatus::Cache;
  m_content->SetActive(false);
}

}  // namespace torqlet
