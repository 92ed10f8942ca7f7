/*
 * Fills in one pooled amount, then lets it rise and fade. Status is Play from Show to Hide, and
 * FinishEffectManager reuses the object by that status.
 */
#include "game/effects/FinishEffectObject.h"

#include "engine/core/Format.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"
#include "player/util/Icons.h"
#include "ui/widgets/layout/AlignTools.h"

namespace torqlet {
namespace {

constexpr Vec2 kRiseFrom{0, 30}, kRiseTo{0, 80};

}  // namespace

TQ_BIND(FinishEffectObject, m_alignTools, m_iconSprite, m_valueLabel, m_fadeTweens, m_riseTween, Hide);

void FinishEffectObject::Show(WealthType kind, int id, int v, int additional, Vec2 point) {
  if (status != CommonStatus::Cache) return;
  status = CommonStatus::Play;
  SetActive(true);
  m_iconSprite->SetImage(TQUtil::GetWealthIcon(kind, id));
  m_valueLabel->SetText(additional > 0 ? LangPack::Format("NumberWithBonus", Amount(v), Amount(additional))
                                       : Amount(v));
  // Aligned after the icon and the text are set, since their sizes decide the layout.
  m_alignTools->SetAllign();

  // The offsets are added in the parent's space: a point that converts to (100, 200) rises from
  // (100, 230) to (100, 280).
  const Vec2 position = Object().WorldToParent(point);
  m_riseTween->from = position + kRiseFrom;
  m_riseTween->to = position + kRiseTo;
  m_riseTween->Restart();
  for (const auto& tween : m_fadeTweens) tween->Restart();
}

void FinishEffectObject::Hide() {
  SetActive(false);
  status = CommonStatus::Cache;
}

}  // namespace torqlet
