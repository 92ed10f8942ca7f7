/*
 * Starts the game on the given settings. They go into the Runtime first; then the saved game is
 * opened, the embedded server is started if the settings ask for it, the rules and services are
 * connected, and the first scene is loaded. Trouble found in the save is kept until the title
 * scene can show it.
 */
#include "Launch.h"

#include "app/Services.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Stage.h"
#include "framework/lang/LangPack.h"
#include "player/wiring/Wiring.h"
#include "server/EmbeddedServer.h"
#include "ui/AlertManager.h"
#include "ui/UiEvents.h"
#include "ui/dialogs/WarningPopup.h"

namespace torqlet {
namespace {

void StartEmbeddedServer(const Settings& settings) {
  auto& embedded =
      Runtime::Install(std::make_unique<server::EmbeddedServer>(DataFolder::Instance() / "server.db", settings));
  // A request without a body reaches the server as empty text. `embedded` is held by reference, so
  // this handler must not be called once the Runtime has let the server go.
  Web::Instance().localHandler = [&embedded](const HttpRequest& request) {
    auto response = embedded.Handle(request.url, request.body.value_or(""));
    return HttpResponse{.status = response.status, .body = std::move(response.body)};
  };
}

/// Opens the saved game, and sees to it that the player hears of any trouble with it.
void OpenSavedGame() {
  Preferences& store = Preferences::Instance();
  store.CommitFailed.Connect([] { AlertManager::Show(AlertType::Warning, LangPack::Get("SaveFailedDesc")); });
  const auto recovery = store.Open(DataFolder::Instance().Path());
  if (recovery == Preferences::Recovery::None) return;

  const char* key = recovery == Preferences::Recovery::StartedAfresh ? "SaveLostDesc" : "SaveRestoredDesc";
  // The scene is tested first, so a root that starts in another scene does not use up the one
  // showing; `told` then keeps later visits to the title quiet.
  UiEvents::Instance().RootStarted.Connect([key, told = false]() mutable {
    if (Stage::Instance().SceneName() != "Title" || std::exchange(told, true)) return;
    PopupUI::ShowPopup(PopupType::WarningPopup,
                       std::make_shared<WarningPopupData>(LangPack::Get(key), LangPack::Get("OK")));
  });
}

}  // namespace

void LaunchGame(Settings settings) {
  const Settings& installed = Runtime::Install(std::make_unique<Settings>(std::move(settings)));
  OpenSavedGame();
  if (installed.UsesEmbeddedServer()) StartEmbeddedServer(installed);
  ConnectRules();
  ConnectServices();
  Stage::Instance().LoadScene("Splash");
}

}  // namespace torqlet
