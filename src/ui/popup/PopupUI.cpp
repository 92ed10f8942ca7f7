/*
 * Opens popups, keeps them in layers and closes them. ShowPopup builds one through CreateUI, hands
 * it its request in SetPopupInfo and then puts it on the shared stack; Step plays the scaling
 * animations. The ways to close lead to _hideUI, which leaves the stack, runs m_callBack and
 * destroys the object. HandleDestroyed then restores the music and opens the next queued popup.
 * The stack, the queue and the count of music lowerers are shared by all popups through Popups().
 */
#include "ui/popup/PopupUI.h"

#include <fmt/format.h>

#include <deque>

#include "engine/core/Problems.h"
#include "engine/core/RunOnce.h"
#include "engine/input/TouchArea.h"
#include "engine/scene/Bind.h"
#include "engine/scene/Widget.h"
#include "engine/tweens/Tween.h"
#include "framework/resources/ResourcesManager.h"
#include "ui/UIManager.h"
#include "ui/UiEvents.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {
namespace {

constexpr int kOrdersPerPopup = 10;
/// The busy indicator and the alert line are drawn from this order up, above every popup.
constexpr int kOverlaysOrder = 800;
constexpr float kAnimationSeconds = 0.3f;
// Of the show animation: 0.8 of 0.3 seconds, so choices count from 0.24 seconds on.
constexpr float kDeafShareOfShow = 0.8f;
// The hide animation is cut off here, after 0.18 of its 0.3 seconds.
constexpr float kPlayedShareOfHide = 0.6f;
constexpr float kFaintestBackground = 0.1f;
constexpr float kBackgroundAtHide = 0.7f;
constexpr float kLoweredMusicVolume = 0.5f;

struct OpenPopups {
  std::vector<Ref<PopupUI>> s_popupStack;
  std::deque<PopupQueueData> m_popupQueue;
  Action FinishQueuePopup;
  /// Open popups that play the music at half volume.
  int musicLowerers = 0;
};

// Moves the orders of a whole object tree by the same amount, so that its parts keep their places
// relative to each other. Objects without an order of their own are passed over, but their
// children are not.
void ShiftOrders(SceneObject& object, int by) {
  if (object.sortingOrder) *object.sortingOrder += by;
  for (SceneObject* child : object.Children()) ShiftOrders(*child, by);
}

OpenPopups& Popups() {
  return Runtime::Get<OpenPopups>();
}

}  // namespace

TQ_BIND(PopupUI, popupPanel, SequenceDepthObjects, boxArea, backGround, backGroundSpirte, movePosition, minBgAlpha,
        defaultDrawOrder, autoHide, lowersMusic, isAndroidBackButtonClose, OnClickOK, OnClickCancel, HideUI,
        PlaySoundHideUI, HideAnimation);

Ref<PopupUI> PopupUI::ShowPopup(PopupType popupType, std::shared_ptr<PopupData> popupData, Action okAction,
                                Action cancelAction, bool hideMainDropDownMenu) {
  const PopupInfo info{{}, popupType, std::move(popupData), std::move(okAction), std::move(cancelAction)};
  // Emitted before anything is built, so listeners also hear of requests that open no popup.
  UiEvents::Instance().PopupRequested.Emit(info);

  UIManager* root = UIManager::Find();
  const Ref<PopupUI> popup = root ? CreateUI(popupType, root->uiParent()) : nullptr;
  if (popup) popup->SetPopupInfo(info);
  // Checked again, because an override of SetPopupInfo may have destroyed the popup.
  if (popup) {
    // Below any popup that it has opened while setting itself up.
    auto& stack = Popups().s_popupStack;
    // A popup opened during SetPopupInfo was layered while this one was not yet on the stack, so
    // both can have the same LowDepth. The >= puts this one below it even then.
    const auto above = std::ranges::find_if(stack, [&](const auto& open) { return open->LowDepth >= popup->LowDepth; });
    stack.insert(above, popup);
    ShowOnlyTopCloseButton();
  }
  if (hideMainDropDownMenu) UiEvents::Instance().CloseMenu();
  return popup;
}

Ref<PopupUI> PopupUI::CreateUI(PopupType popupType, SceneObject& parent, Vec2 localPosition) {
  const std::string path = fmt::format("TQ/Popup/{}", EnumName(popupType));
  const Template source = ResourcesManager::LoadTemplate(AssetBundleType::Template, path);
  if (!source) {
    Problems::Report("Missing template: " + path);
    return nullptr;
  }
  PopupUI& popup = source.Instantiate<PopupUI>(parent);
  popup.Object().position = localPosition;
  popup.Layer();
  return popup;
}

// Must run before the popup joins the stack, since it counts the open ones as lying below. With
// two open at 200 and 210 a new one gets 220. Above a single popup at 300 it gets 310, although
// its own default would give 210.
void PopupUI::Layer() {
  const auto& stack = popupStack();
  PackDown(stack);
  LowDepth = defaultDrawOrder + kOrdersPerPopup * static_cast<int>(stack.size());
  for (const auto& open : stack) LowDepth = std::max(LowDepth, open->LowDepth + kOrdersPerPopup);
  // Only dozens of popups open at once could reach the overlays; they would then share their orders.
  LowDepth = std::min(LowDepth, kOverlaysOrder - kOrdersPerPopup);

  Object().sortingOrder = LowDepth;
  for (int order = LowDepth; const auto& panel : popupPanel) panel->sortingOrder = order++;
  // Starts one above LowDepth, whereas the panels start on it.
  for (int order = LowDepth; const auto& object : SequenceDepthObjects) object->sortingOrder = ++order;
}

// Goes from the bottom up, because each popup is packed against the new LowDepth of the one below.
// If the middle one of 200, 210 and 220 closes, the top one moves to 210. Nothing is ever moved
// up.
void PopupUI::PackDown(const std::vector<Ref<PopupUI>>& stack) {
  for (std::size_t i = 0; i < stack.size(); ++i) {
    PopupUI& open = *stack[i];
    int packed = open.defaultDrawOrder + kOrdersPerPopup * static_cast<int>(i);
    if (i > 0) packed = std::max(packed, stack[i - 1]->LowDepth + kOrdersPerPopup);
    if (packed >= open.LowDepth) continue;
    ShiftOrders(open.Object(), packed - open.LowDepth);
    open.LowDepth = packed;
    // Called once LowDepth has its new value, so that an override can read it.
    open.HandleOrdersMoved();
  }
}

void PopupUI::HidePopup() {
  if (!popupStack().empty()) popupStack().back()->HideUI();
}

// Closes from the bottom without animations. The loop ends only because _hideUI takes the popup
// off the stack, so an override of that has to call the base.
void PopupUI::HideAllPopup() {
  while (!popupStack().empty()) popupStack().front()->_hideUI();
}

void PopupUI::RefreshAll() {
  // Walks a copy, since a Refresh may open or close popups and so change the stack.
  for (const auto& popup : std::vector(popupStack())) {
    if (popup) popup->Refresh();
  }
}

void PopupUI::ShowQueuePopup(PopupType popupType, std::shared_ptr<PopupData> popupData, Action okAction,
                             Action cancelAction) {
  Popups().m_popupQueue.push_back({{}, popupType, std::move(popupData), std::move(okAction), std::move(cancelAction)});
  ShowQueuePopup();
}

void PopupUI::ShowQueuePopup() {
  auto& queue = Popups().m_popupQueue;
  // A request that cannot open yet stays queued; HandleDestroyed tries again after each popup.
  if (queue.empty() || !popupStack().empty() || !UIManager::HasInstance()) return;
  const PopupQueueData next = std::move(queue.front());
  // Removed before it is shown, so that a nested call cannot open the same request twice.
  queue.pop_front();
  ShowPopup(next.popupType, next.popupData, next.okAction, next.cancelAction);
}

// Drops destroyed popups first, so callers need not test the entries. The result is the live
// stack, not a copy: it changes as popups open and close.
const std::vector<Ref<PopupUI>>& PopupUI::popupStack() {
  auto& stack = Popups().s_popupStack;
  std::erase_if(stack, [](const auto& popup) { return !popup; });
  return stack;
}

Action& PopupUI::FinishQueuePopup() {
  return Popups().FinishQueuePopup;
}

void PopupUI::SetPopupInfo(const PopupInfo& info) {
  mPopupType = info.popupType;
  m_okAction = info.okAction;
  m_cancelAction = info.cancelAction;
  // A popup that hides by itself gets no choice from the player, so its OK action is set to run in
  // advance.
  m_callBack = autoHide && !movePosition ? m_okAction : nullptr;
  if (lowersMusic) {
    // Counts the popup once, even if its info is set again.
    if (!std::exchange(m_lowersMusicNow, true)) ++Popups().musicLowerers;
    SoundManager::instance().SetBgmVolume(kLoweredMusicVolume);
  }

  m_animationTimer = 0;
  // With movePosition the tween does the showing and Step stays idle, so EndShowAnimate and
  // autoHide have no effect.
  m_animation = movePosition ? Animation::None : Animation::Show;
  if (movePosition) {
    Pose(1, 1);
    movePosition->PlayForward();
  } else {
    Pose(0, kFaintestBackground);
  }
}

void PopupUI::Pose(float boxScale, float backgroundAlpha) {
  if (boxArea) boxArea->SetScale(boxScale);
  for (Widget* widget : {backGround.Get(), backGroundSpirte.Get()}) {
    if (widget) widget->SetAlpha(std::max(backgroundAlpha, kFaintestBackground));
  }
}

void PopupUI::Step(float seconds) {
  if (m_animation == Animation::None) return;
  m_animationTimer += seconds;
  const float t = std::min(m_animationTimer / kAnimationSeconds, 1.f);

  if (m_animation == Animation::Hide) {
    Pose(Eased(Ease::InOut, 1 - t), (1 - t) * kBackgroundAtHide);
    if (t >= kPlayedShareOfHide) _hideUI();
    return;
  }
  Pose(Eased(Ease::InOut, t), t * minBgAlpha);
  if (t < 1) return;
  // Set before the callbacks, because either may start the hide animation, which this would then
  // cancel.
  m_animation = Animation::None;
  if (EndShowAnimate) EndShowAnimate();
  if (autoHide) HideAnimation();
}

bool PopupUI::AcceptsChoice() const {
  return !m_closing && (m_animation != Animation::Show || m_animationTimer >= kDeafShareOfShow * kAnimationSeconds);
}

void PopupUI::Choose(const Action& action) {
  if (!AcceptsChoice()) return;
  SoundManager::instance().PlayUISound(SoundType::effect, kClickSound);
  // Has to precede HideUI, which may run the action at once.
  m_callBack = action;
  HideUI();
}

void PopupUI::OnClickOK() {
  Choose(m_okAction);
}

void PopupUI::OnClickCancel() {
  Choose(m_cancelAction);
}

void PopupUI::OnBackKey() {
  if (isAndroidBackButtonClose) HideUI();
}

void PopupUI::PlaySoundHideUI() {
  SoundManager::instance().PlayUISound(SoundType::effect, kClickSound);
  HideUI();
}

void PopupUI::BeginClosing() {
  m_closing = true;
  SceneObject& cover = Object().CreateChild("ClosingCover");
  // The highest of the popup's own ten orders, so the cover lies over its buttons and still below
  // the next popup.
  cover.sortingOrder = LowDepth + kOrdersPerPopup - 1;
  cover.Add<TouchArea>().touchSize = kScreenSize * 4.f;
}

void PopupUI::HideAnimation() {
  if (m_closing) return;
  BeginClosing();
  m_animation = Animation::Hide;
  m_animationTimer = 0;
}

// Without a movePosition tween the popup closes at once; the shrinking animation belongs to
// HideAnimation.
void PopupUI::HideUI() {
  if (m_closing) return;
  if (!movePosition) return _hideUI();
  BeginClosing();
  movePosition->Finished.Connect(*this, [this] { _hideUI(); });
  movePosition->PlayReverse();
}

void PopupUI::_hideUI() {
  m_closing = true;
  // Done before the action runs, so that a popup opened by it is layered as if this one were gone.
  LeaveStack();
  if (!Stage::Instance().IsQuitting()) RunOnce(m_callBack);
  Object().Destroy();
}

void PopupUI::LeaveStack() {
  std::erase_if(Popups().s_popupStack, [this](const auto& popup) { return popup.Get() == this; });
  ShowOnlyTopCloseButton();
}

void PopupUI::ShowOnlyTopCloseButton() {
  const auto& stack = popupStack();
  for (const auto& open : stack) {
    const bool isTop = open == stack.back();
    // Only a button that was hidden here comes back; one that the popup has switched off itself
    // stays off.
    if (isTop && open->m_coveredClose) {
      open->m_coveredClose->SetActive(true);
      open->m_coveredClose = nullptr;
    } else if (SceneObject* close = isTop ? nullptr : open->Object().Find(kCloseButtonName);
               close && close->IsActive()) {
      close->SetActive(false);
      open->m_coveredClose = *close;
    }
  }
}

void PopupUI::HandleDestroyed() {
  m_closing = true;
  if (Stage::Instance().IsQuitting()) return;
  // Only the last popup that lowers the music restores it: with two open, closing one takes the
  // count from 2 to 1 and leaves the volume alone.
  if (std::exchange(m_lowersMusicNow, false) && --Popups().musicLowerers == 0) {
    SoundManager::instance().SetBgmVolume(1);
  }
  // Comes before the test below: if another popup opens from the queue, FinishQueuePopup has to
  // wait.
  ShowQueuePopup();
  if (popupStack().empty() && Popups().m_popupQueue.empty()) RunOnce(FinishQueuePopup());
  RunOnce(onDestoryCallback);
}

void PopupUI::HandleQuit() {
  LeaveStack();
}

}  // namespace torqlet
