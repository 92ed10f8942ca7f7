/*
 * Turns pages by swapping two panels, where m_incoming names the one waiting outside the view.
 * Turn updates the dots and arrows, lets the owner fill the waiting panel through OnChange, then
 * starts both slides. FinishedTween reports the page once a slide has ended.
 */
#include "ui/widgets/lists/SliderScrollView.h"

#include "engine/core/Log.h"
#include "engine/scene/Bind.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

constexpr float kParkingDistance = 300;

void Slide(TweenPosition& panel, float fromX, float toX) {
  const float y = panel.Object().position.y;
  panel.from = {fromX, y};
  panel.to = {toX, y};
  panel.Restart();
}

}  // namespace

TQ_BIND(SliderScrollView, MAX, m_rightTrans, m_tweenPositions, m_leftArrowButton, m_rightArrowButton, m_dotSprits,
        OnFInishedChange, onClickLeft, onClickRight, FinishedTween);

float SliderScrollView::ParkingX() const {
  const auto* frame = Get<Widget>();
  return kParkingDistance + (m_rightTrans ? m_rightTrans->position.x : frame ? frame->LocalRect().max.x : 0);
}

void SliderScrollView::Reset() {
  // Comes before the panel check, so dots and arrows are right even without two panels.
  setIndex(0);
  if (m_tweenPositions.size() < 2) return;
  m_incoming = 1;
  // A tween still running would move its panel away from the place set below.
  for (const auto& panel : m_tweenPositions) panel->Stop();
  m_tweenPositions[0]->Object().position.x = 0;
  m_tweenPositions[1]->Object().position = {ParkingX(), m_tweenPositions[0]->Object().position.y};
}

void SliderScrollView::Turn(int direction) {
  setIndex(m_index + direction);
  if (m_tweenPositions.size() < 2) return;
  TweenPosition& incoming = *m_tweenPositions[m_incoming];
  // From here on m_incoming names the panel that leaves, which is the one to enter at the next
  // turn.
  m_incoming = 1 - m_incoming;
  TweenPosition& outgoing = *m_tweenPositions[m_incoming];

  OnChange.Emit(m_index, incoming.Object());
  const float entryX = ParkingX() * static_cast<float>(direction);
  Slide(incoming, entryX, 0);
  // Starts from where the panel is, so a turn during a slide does not make it jump. With a parking
  // place of 620, a right turn brings the new panel from 620 to 0 and sends this one to -620.
  Slide(outgoing, outgoing.Object().position.x, -entryX);
}

void SliderScrollView::setIndex(int page) {
  m_index = page;
  for (int i = 0; const auto& dot : m_dotSprits) dot->SetImage(i++ == page ? DOT_ON_FILE_NAME : DOT_OFF_FILE_NAME);
  if (m_leftArrowButton) m_leftArrowButton->SetEnabled(page > 0);
  if (m_rightArrowButton) m_rightArrowButton->SetEnabled(page < MAX - 1);
}

void SliderScrollView::FinishedTween() {
  Log::Debug("FinishedTween");
  OnFInishedChange.Emit(m_index);
}

}  // namespace torqlet
