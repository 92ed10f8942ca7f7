/*
 * Turns the number of laps done into a banner, with sound, for the laps that remain. The tweens
 * under the effect objects are gathered once at the start, and each Play restarts them all.
 */
#include "modes/pvp/race/PvpLapEffectManager.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "framework/Config.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {

TQ_BIND(PvpLapEffectManager, m_effectObjects, m_lapLabel, m_textLabel, m_alignTools);

void PvpLapEffectManager::HandleStart() {
  for (const auto& object : m_effectObjects) {
    for (Tween* tween : object->GetAllInChildren<Tween>()) m_tweens.emplace_back(tween);
  }
}

void PvpLapEffectManager::Play(int total) {
  const int remaining = Config::CONST_MAX_PVP_TOTAL_GOAL - total;
  // In a race of six laps, a total of 5 leaves 1: the number is hidden and the text alone
  // announces the final lap.
  const bool isFinal = remaining == 1;
  PlayEffect(Format("lap_{0}", remaining));
  if (isFinal) PlayEffect("audience");

  m_lapLabel->SetText(Amount(remaining));
  m_lapLabel->SetActive(!isFinal);
  m_textLabel->SetText(LangPack::Get(isFinal ? "PvpFinalLap" : "PvpLapsToGo"));
  for (const auto& object : m_effectObjects) object->SetActive(true);
  // Aligned only after the texts and the number's visibility have changed, since both affect the
  // layout.
  m_alignTools->SetAllign();
  for (const auto& tween : m_tweens) tween->Restart();
}

}  // namespace torqlet
