/*
 * Puts placeholder adverts and a test store into the Runtime, and ties the local reminders to the
 * game's going to the background, coming back and quitting.
 */
#include "app/Services.h"

#include "app/adverts/PlaceholderAdverts.h"
#include "app/reminders/NotificationManager.h"
#include "app/store/TestStore.h"
#include "player/user/TQUser.h"
#include "ui/UiEvents.h"

namespace torqlet {

void ConnectServices() {
  Runtime::Install<AdvertService>(std::make_unique<PlaceholderAdverts>());
  Runtime::Install<StoreService>(std::make_unique<TestStore>());

  auto& ui = UiEvents::Instance();
  ui.EnteredBackground.Connect([] {
    // While isShowAD is set, going to the background schedules nothing; quitting, below, makes no
    // such exception.
    if (!TQUser::Instance().isShowAD) NotificationManager::Instance().ScheduleLocalNotification();
  });
  ui.EnteredForeground.Connect([] { NotificationManager::Instance().CancelAllLocalNotification(); });
  ui.Quitting.Connect([](bool) { NotificationManager::Instance().ScheduleLocalNotification(); });
}

}  // namespace torqlet
