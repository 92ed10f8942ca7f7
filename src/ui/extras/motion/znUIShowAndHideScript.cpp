/*
 * Show starts the fades and the rise together. When the tween's end reaches FinishedCallback, a
 * delayed Hide is set up, which plays the fades backwards and rises on. m_isShown tells the two
 * ends apart.
 */
#include "ui/extras/motion/znUIShowAndHideScript.h"

#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "ui/extras/motion/znTweenPosition.h"
#include "ui/widgets/DefaultPart.h"

namespace torqlet {
namespace {

constexpr Vec2 kBelow{0, -40}, kInPlace{1, 1}, kAbove{0, 40};
constexpr float kSecondsShown = 1;

}  // namespace

TQ_BIND(znUIShowAndHideScript, m_tweenAlphas, m_tweenPosition, FinishedCallback);

void znUIShowAndHideScript::Show() {
  m_isShown = true;
  // A Hide left waiting by an earlier showing would cut this one short.
  CancelInvoke("Hide");
  SetActive(true);
  for (const auto& fade : PartsOf(*this, m_tweenAlphas)) fade->PlayForward();
  Rise(kBelow, kInPlace);
}

void znUIShowAndHideScript::Hide() {
  m_isShown = false;
  for (const auto& fade : PartsOf(*this, m_tweenAlphas)) fade->PlayReverse();
  Rise(kInPlace, kAbove);
}

void znUIShowAndHideScript::FinishedCallback() {
  // The tween also finishes on its way out, which must not hide the notice again and again.
  if (m_isShown) Invoke("Hide", kSecondsShown, [this] { Hide(); });
}

void znUIShowAndHideScript::Rise(Vec2 from, Vec2 to) {
  // Play overwrites the tween's duration, so its own is handed back to keep it.
  if (PartOf(*this, m_tweenPosition)) m_tweenPosition->Play(from, to, m_tweenPosition->duration);
}

}  // namespace torqlet
