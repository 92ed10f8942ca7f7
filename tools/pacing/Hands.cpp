/*
 * Turns the bot's intentions into taps, drags, keys and wheel notches on the driver, each followed
 * by a pause. Two loops do the harder work: FindButtonOfRow scrolls a list until a row's button
 * can be tapped, and AnswerPopupsUntil deals with one popup after another, by type, until its
 * condition holds. Both are bounded and throw DriveError when they run out.
 */
#include "tools/pacing/Hands.h"

#include <fmt/format.h>

#include "app/adverts/AdvertCard.h"
#include "engine/input/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "player/progress/AttendanceManager.h"
#include "ui/widgets/buttons/znToggleButtonsB.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet::pacing {
namespace {

// The pauses, in seconds.
constexpr double kAfterTap = 0.6, kAfterRepeatedTap = 0.25, kAfterDrag = 0.8, kReading = 1.2, kAfterWheel = 0.3;

// The notches are counted for each direction, so a search turns the wheel at most 120 times.
constexpr int kMostAnswers = 100, kMostNotches = 60;

}  // namespace

PopupUI* TopPopup() {
  const auto& stack = PopupUI::popupStack();
  return stack.empty() ? nullptr : stack.back().Get();
}

void Hands::Tap(std::string_view selector) {
  game.Tap(selector);
  game.Wait(kAfterTap);
}

void Hands::Tap(SceneObject& object) {
  game.Tap(object);
  game.Wait(kAfterTap);
}

void Hands::TapAgain(std::string_view selector) {
  game.Tap(selector);
  game.Wait(kAfterRepeatedTap);
}

// The target is a function because it is evaluated while the drag is under way, when the object
// may have moved or only just appeared. Its world position is converted to pixels for the driver.
void Hands::Drag(SceneObject& from, const std::function<SceneObject&()>& to) {
  game.Drag(from, [&to] { return to().WorldPosition() * kPixelsPerUnit; });
  game.Wait(kAfterDrag);
}

void Hands::Back() {
  game.Back();
  game.Wait(kAfterTap);
}

void Hands::Open(std::string_view selector, PopupType popup) {
  game.Tap(selector);
  game.WaitForPopup(popup);
  game.Wait(kAfterTap);
}

void Hands::OpenFromMenu(std::string_view selector, PopupType popup) {
  // The button may be in view already, and a tap on the menu would then be one too many.
  if (!game.IsVisible(selector)) Tap("GameUI.onClickDropDown");
  Open(selector, popup);
}

void Hands::Watch(std::string_view selector) {
  game.Tap(selector);
  SitThroughVideo();
}

void Hands::SitThroughVideo() {
  // The advert may take a moment to come up, so its card is awaited before the driver is told to
  // watch it.
  game.WaitUntil([] { return !VisibleComponents(AdvertCard::StaticType()).empty(); });
  game.WatchAdvert();
  game.Wait(kAfterTap);
}

void Hands::SelectTab(SceneObject& screen, int index) {
  auto& tabs = *screen.GetInChildren<znToggleButtonsB>();
  // The tab that is already up is not tapped again.
  if (tabs.SelectIndex() != index) Tap(tabs.Buttons().at(index)->Object());
}

std::string Hands::FindButtonOfRow(std::string_view cellClass, const std::function<bool(const Component& cell)>& isRow,
                                   std::string_view handler, std::string_view what) {
  // A list keeps only the cells in view, so the row is looked for down to the list's end and then up again.
  for (int notch = 0; notch < 2 * kMostNotches; ++notch) {
    const auto cells = VisibleComponents(*ComponentType::Named(cellClass));
    const auto row = std::ranges::find_if(cells, [&](Component* cell) { return isRow(*cell); });
    if (row != cells.end()) {
      // The number is the row's place among the cells in view: the third one gives "#2". The
      // selector therefore holds only until the list scrolls, and should be used at once.
      std::string button = fmt::format("{}#{}.{}", cellClass, row - cells.begin(), handler);
      if (game.CanTap(Select(button))) return button;
      // The row is there but its button is out of reach. If the button lies above the centre line,
      // further scrolling down would only lose it, so the count jumps to the way up: 12 becomes
      // 60, while 75 stays as it is.
      if (Driver::Bounds(Select(button)).Centre().y > 0) notch = std::max(notch, kMostNotches);
    }
    // Without a cell, or a scroll view around it, there is nothing to scroll and the search fails
    // at once.
    const ScrollView* view = cells.empty() ? nullptr : cells.front()->Object().GetInParents<ScrollView>();
    if (!view) break;
    const Vec2 centre = view->Object().ToScreen().Bounds(*view->ClipRect()).Centre();
    game.Send({InputEvent::Kind::Wheel, centre, notch < kMostNotches ? -1.f : 1.f});
    game.Wait(kAfterWheel);
  }
  throw DriveError(fmt::format("no {} shows {}", cellClass, what));
}

void Hands::DismissPopupsUntil(PopupType popup) {
  AnswerPopupsUntil([popup] { return TopPopup() && TopPopup()->popupType() == popup; });
}

void Hands::ReturnToGarage() {
  AnswerPopupsUntil([this] { return game.SceneName() == "Game" && !TopPopup(); });
}

void Hands::AnswerPopupsUntil(const std::function<bool()>& isDone) {
  // The condition counts only while the game takes input, or the bot would go on in the middle of
  // a transition.
  const auto isListening = [this] { return Input::Instance().IsTouchEnabled() && !game.IsBusy(); };
  for (int answers = 0; !(isListening() && isDone()); ++answers) {
    if (answers == kMostAnswers) {
      throw DriveError(fmt::format("stuck in {} with [{}] open", game.SceneName(), fmt::join(game.Popups(), ", ")));
    }
    // The reference is kept over the pause to see whether the same popup is still on top. One that
    // has come up meanwhile is read for its own 1.2 seconds in the next round. With no popup open
    // a round merely waits, so a scene that never clears fails after about two minutes.
    const Ref<PopupUI> popup = TopPopup();
    game.Wait(kReading);
    if (popup && popup.Get() == TopPopup() && !popup->IsClosing() && isListening()) Answer(popup->popupType());
  }
}

void Hands::Answer(PopupType popup) {
  switch (popup) {
    case PopupType::MergeAnimationPopup:
    case PopupType::RareMergeAnimationPopup:
    case PopupType::GachaResultPopup:
      return;  // These are watched to their end.
    case PopupType::HelpPopup:
      // The arrow leads through the pages until the close button shows, one page for each answer.
      return Tap(game.IsVisible("HelpPopup.m_closeButtonObject") ? "HelpPopup.m_closeButtonObject"
                                                                 : "SliderScrollView.m_rightArrowButton");
    case PopupType::AttendancePopup:
      // Without a reward to collect the popup is just closed. Otherwise the tap goes to the cell
      // whose turn it is.
      if (!AttendanceManager::Instance().Valid()) return Back();
      return Tap(fmt::format("AttendanceCell#{}.onClick", AttendanceManager::Instance().Index()));
    case PopupType::OfflineRewardPopup:
      return Watch("OfflineRewardPopup.onClickAD");
    case PopupType::TimeAttackResultSuccessPopup:
    case PopupType::TimeAttackResultFailPopup:
      return Tap("TimeAttackResultPopup.onClickBack");
    case PopupType::PvpResultWinPopup:
    case PopupType::PvpResultFailPopup:
      return Tap("PvpResultPopup.onClickExit");
    default:
      return Back();
  }
}

}  // namespace torqlet::pacing
