/*
 * Sets up a page's list depth and, by delayed calls, switches touch on and pulls the list within
 * its bounds.
 */
#include "screens/upgrade/UpgradeLayer.h"

#include "engine/input/Input.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/ScrollView.h"

namespace torqlet {
namespace {

constexpr float kTouchDelaySeconds = 0.5f;
constexpr float kSettleDelaySeconds = 0.1f;

void EnableTouch() {
  Input::Instance().SetTouchEnabled(true);
}

}  // namespace

TQ_BIND(UpgradeLayer, m_scrollView, m_ListView);

void UpgradeLayer::Init(int depth) {
  m_depth = depth;
  Invoke("EnableTouch", kTouchDelaySeconds, EnableTouch);
}

void UpgradeLayer::HandleStart() {
  Invoke(kSettleDelaySeconds, [this] { PullListWithinBounds(); });
}

void UpgradeLayer::HandleDestroyed() {
  // A page can be destroyed before the half second from Init is up, and touch must not stay off
  // then.
  EnableTouch();
}

void UpgradeLayer::PullListWithinBounds() {
  m_scrollView->RestrictWithinBounds();
}

}  // namespace torqlet
