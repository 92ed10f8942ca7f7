/*
 * Plays the way from launch to the garage: story, terms, title, server checks and nickname. A tap
 * on the title leads through status, guest login and stored nickname, and a new player then
 * submits a name. The fixture wraps the handler of web requests, so a test can make single paths
 * fail or be refused and can count what was asked; tests change these switches between taps to
 * move the failure one step further. Apart from that, one test compares version numbers and
 * another launches the game under different system locales.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "app/opening/Version.h"
#include "data/tables/CharacterTable.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "engine/widgets/TextInput.h"
#include "framework/Config.h"
#include "player/user/TQUser.h"
#include "server/EmbeddedServer.h"
#include "tests/scenarios/Scenario.h"
#include "ui/AlertManager.h"
#include "ui/widgets/buttons/znUIButton.h"

namespace torqlet {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Opening : public Scenario {
 protected:
  Opening() { Intercept(); }

  /// Notes the paths that are asked, and lets those in `m_down` fail and those in `m_refused` be refused.
  void Intercept() {
    auto& handler = Web::Instance().localHandler;
    // The handler in place is copied into the new one before being replaced; calling `handler`
    // itself at the end would recurse without end. The lambda also keeps `this`, so it must not be
    // called after the fixture is gone.
    handler = [this, server = handler](const HttpRequest& request) {
      // Noted before any failure is chosen, so that failed and refused requests count too. After
      // that the order decides: an unreachable path wins over the general 400, which wins over a
      // refusal for one path.
      m_asked.insert(request.url);
      if (m_down.contains(request.url)) return HttpResponse{.status = 0, .error = "nothing listens"};
      if (m_turnedAway) return HttpResponse{.status = 400};
      if (m_refused.contains(request.url)) return HttpResponse{.body = R"({"success":false})"};
      if (const auto code = m_codes.find(request.url); code != m_codes.end()) {
        return HttpResponse{.body = fmt::format(R"({{"success":false,"code":{},"reason":"no"}})", code->second)};
      }
      return server(request);
    };
  }

  static void SetStatus(const server::GameStatus& status) {
    // Needs a running game, since the embedded server is looked up and used without a check.
    Runtime::Find<server::EmbeddedServer>()->Admin().SetStatus(status);
  }

  // For a first launch only: a game with a saved player opens on the title and would never show
  // the intro.
  void GoToTitle() {
    game->WaitForScene("Intro");
    game->Tap("IntroUI.onClickSkip");
    game->WaitForScene("Title");
    game->Wait(0.4);
  }

  /// Anywhere but on a button.
  void TapTitle() {
    game->Tap("TitleUI.onClick");
    game->Wait(0.4);
  }

  // Works only while the nickname popup is open. The text is set directly in the field, replacing
  // what was there.
  void Submit(std::string_view nickname) {
    Visible<TextInput>().SetText(nickname);
    game->Tap("NicknamePopup.onClick");
    game->Wait(0.1);
  }

  // Counts from the start of the test, not since the last call, so expected numbers add up from
  // step to step.
  int Asked(std::string_view path) const { return static_cast<int>(m_asked.count(path)); }

  /// The title says what keeps the player out, and that a tap asks again.
  void ExpectHeldBack(const std::string& why) {
    EXPECT_EQ(game->Text("TitleUI.m_statusLabel"), why);
    EXPECT_EQ(game->Text("TitleUI.TouchObject"), LangPack::Get("TitleTouchToRetry"));
  }

  void ExpectReady() {
    EXPECT_FALSE(game->IsVisible("TitleUI.m_statusLabel"));
    EXPECT_EQ(game->Text("TitleUI.TouchObject"), LangPack::Get("TitleTouchToStart"));
  }

  /// Once the server lets players in again, the first tap asks it, finds the way open and goes in.
  void ExpectInOnceOpen(const server::GameStatus& status) {
    SetStatus(status);
    TapTitle();
    EXPECT_THAT(game->Popups(), ElementsAre("NicknamePopup"));
  }

  // A multiset, so a path asked twice counts twice. The transparent comparison lets a string_view
  // be looked up without building a string.
  std::multiset<std::string, std::less<>> m_asked;
  // These hold views and not copies, so the text behind them must outlive the set; the tests put
  // in the Config constants.
  std::set<std::string_view> m_down, m_refused;
  /// Paths refused with that code, as the server words it.
  std::map<std::string_view, int> m_codes;
  /// Whether every request gets 400, as from a server whose cipher is not the game's.
  bool m_turnedAway = false;
  /// Data folders of other games than the first.
  DataFolder m_installs;
};

/// Puts back the locale of the process, after leaving only LANG to choose it.
class Locale {
 public:
  // LC_ALL and LC_MESSAGES would override LANG, so they are removed. Each value is copied first,
  // as the pointer from getenv may not survive a change of the environment.
  Locale() {
    for (const char* variable : kVariables) {
      const char* value = std::getenv(variable);
      m_values.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
      if (variable != std::string_view("LANG")) unsetenv(variable);
    }
  }
  // Values were stored in the order of kVariables, so the index links the two. A variable that did
  // not exist is removed again, not set to an empty text.
  ~Locale() {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      m_values[i] ? setenv(kVariables[i], m_values[i]->c_str(), 1) : unsetenv(kVariables[i]);
    }
  }
  // A copy would restore the environment a second time when it is destroyed.
  Locale(const Locale&) = delete;
  Locale& operator=(const Locale&) = delete;

 private:
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> m_values;
};

TEST(Version, IsComparedNumberByNumber) {
  // Parts compare as whole numbers: 1.10 is above 1.9 because 10 > 9, though as a decimal it would
  // be lower. Missing parts count as zero, so 1.1 meets 1.1.0. A limit that is empty or not a
  // number keeps nobody out.
  const struct {
    const char *current, *limit;
    bool allowed;
  } cases[] = {{"1.0.1", "1.0.1", true}, {"1.0.1", "1.0.10", false}, {"1.10", "1.9", true}, {"1.9", "1.10", false},
               {"1.0.1", "1.1", false},  {"1.1", "1.1.0", true},     {"1.0.1", "2", false}, {"1.0.1", "", true},
               {"1.0.1", "soon", true},  {"2.0", "1.9.9", true}};
  for (const auto& [current, limit, allowed] : cases) {
    EXPECT_EQ(TQUtil::CheckVersion(current, limit), allowed) << current << " against " << limit;
  }
  // Here the version becomes one float: 1.0.1 gives 1.01. Text such as "2" or "1.x" gives 0 and no
  // error.
  EXPECT_FLOAT_EQ(TQUtil::parseVersion("1.0.1"), 1.01f);
  EXPECT_EQ(TQUtil::parseVersion("2"), 0);
  EXPECT_EQ(TQUtil::parseVersion("1.x"), 0);
}

TEST_F(Opening, FirstLaunchInKoreanLeadsThroughStoryTermsAndNicknameAndTheSecondSkipsThem) {
  LangPack::ChangeLangType(LangType::KOR);
  game->WaitForScene("Intro");
  // Eight turns lead from page 1 to page 9, the last, where the skip button is gone. Had the
  // second taps counted, the story would have ended before that check.
  for (int page = 1; page < 9; ++page) {
    ASSERT_TRUE(game->IsVisible("IntroUI.m_skipObject")) << page;
    game->Tap("IntroUI.onClickNext");
    game->Tap("IntroUI.onClickNext");  // Too early to count.
    game->Wait(0.5);
  }
  EXPECT_EQ(game->SceneName(), "Intro");
  EXPECT_FALSE(game->IsVisible("IntroUI.m_skipObject"));
  game->Tap("IntroUI.onClickNext");

  game->WaitForPopup(PopupType::TermsPopup);
  // Back must not get past the terms: the taps below still need the popup.
  game->Back();
  const auto canConfirm = [&] { return Select("TermsPopup.ConfirmButton").Get<znUIButton>()->Enabled(); };
  game->Tap("TermsPopup.m_termsToggle");
  game->Tap("TermsPopup.m_privacyToggle");
  EXPECT_TRUE(canConfirm());
  game->Tap("TermsPopup.m_termsToggle");
  EXPECT_FALSE(canConfirm());
  game->Tap("TermsPopup.m_termsToggle");
  game->Tap("TermsPopup.onClick");

  game->Tap("TitleUI.TouchObject");
  game->WaitForPopup(PopupType::NicknamePopup);
  game->Tap("NicknameCharacterCell#4");
  const auto racer = CharacterTable::Datas()[4];
  EXPECT_EQ(game->Text("NicknamePopup.CharacterNameLabel"), racer->name()) << "in Korean";
  // The colour tag has to stay plain text: it is shown, saved and read back after the restart
  // letter by letter.
  game->Type("[ff0000]번개 7");
  EXPECT_EQ(game->Text("NicknamePopup.m_input"), "[ff0000]번개 7");
  game->Tap("NicknamePopup.onClick");
  game->WaitForScene("Game");
  EXPECT_TRUE(TQUser::Instance().isEnterGame);

  Restart();
  game->WaitForScene("Title");
  EXPECT_THAT(game->Popups(), IsEmpty());
  TapTitle();
  EXPECT_EQ(game->SceneName(), "Game");
  EXPECT_EQ(TQUser::Instance().Nickname(), "[ff0000]번개 7");
  EXPECT_EQ(TQUser::Instance().PlayerCharacterID(), racer->id);
}

TEST_F(Opening, AnOldGameIsOfferedTheUpdateAndKeptOut) {
  SetStatus({.lowestVersion = "1.0.10"});
  Settings::Instance().updateUrl = "https://example.org/update";
  GoToTitle();
  EXPECT_THAT(game->Text("UpdateAlertPopup.m_descLabel"), HasSubstr("1.0.10"));
  game->Tap("UpdateAlertPopup.onClick");
  EXPECT_THAT(Device::Instance().OpenedLinks(), ElementsAre("https://example.org/update"));
  EXPECT_THAT(game->Popups(), ElementsAre("UpdateAlertPopup"));

  game->Tap("UpdateAlertPopup/Close");
  game->Wait(0.4);
  EXPECT_THAT(game->Popups(), IsEmpty());
  ExpectHeldBack(LangPack::Format("TitleStatusOutdated", "1.0.10"));
  TapTitle();
  EXPECT_THAT(game->Popups(), ElementsAre("UpdateAlertPopup"));
  // With the popup open, a tap on the title only closes it. So the status was asked twice, on
  // arrival and by the tap before, and this tap adds no third request.
  TapTitle();
  EXPECT_THAT(game->Popups(), IsEmpty());
  EXPECT_EQ(Asked(Config::URL_GAME_STATUS), 2);
  EXPECT_EQ(Asked(Config::URL_GUEST_LOGIN), 0);
}

TEST_F(Opening, WithoutAnUpdateLinkTheTitleSaysWhereTheNewVersionIs) {
  SetStatus({.lowestVersion = "1.0.10"});
  GoToTitle();
  EXPECT_FALSE(game->IsVisible("UpdateAlertPopup.m_updateButton"));
  EXPECT_EQ(game->Text("UpdateAlertPopup.m_descLabel"), LangPack::Format("UpdateAlertPopup_desc_2", "1.0.10"));
  // This tap closes the popup and uncovers the status text; it does not yet ask the server again.
  TapTitle();
  ExpectHeldBack(LangPack::Format("TitleStatusOutdatedNoLink", "1.0.10"));

  ExpectInOnceOpen({.lowestVersion = "1.0.1"});
}

TEST_F(Opening, MaintenanceKeepsEveryoneOutUntilItEnds) {
  // The version limit is low enough to let this game in, so maintenance alone keeps the player
  // out.
  SetStatus({.lowestVersion = "1.0.0", .maintenance = "Back at noon"});
  GoToTitle();
  EXPECT_EQ(game->Text("CommonYesNoPopup.m_descLabel"), "Back at noon");
  // A notice, with nothing to decline.
  EXPECT_FALSE(game->IsVisible("CommonYesNoPopup.m_cancelObject"));
  game->Tap("CommonYesNoPopup.OnClickOK");
  ExpectHeldBack(LangPack::Get("TitleStatusMaintenance"));
  TapTitle();
  EXPECT_THAT(game->Popups(), ElementsAre("CommonYesNoPopup"));
  // The notice has to be closed first, so that the next tap reaches the title and asks the server.
  game->Tap("CommonYesNoPopup.OnClickOK");
  EXPECT_EQ(Asked(Config::URL_GUEST_LOGIN), 0);

  ExpectInOnceOpen({.lowestVersion = "1.0.0"});
}

TEST_F(Opening, ARefusedStatusSaysSoAndATapAsksAgain) {
  m_refused = {Config::URL_GAME_STATUS};
  GoToTitle();
  ExpectHeldBack(LangPack::Get("TitleStatusRefused"));
  TapTitle();
  EXPECT_EQ(Asked(Config::URL_GAME_STATUS), 2);
  ExpectHeldBack(LangPack::Get("TitleStatusRefused"));
  m_refused = {};
  TapTitle();
  EXPECT_THAT(game->Popups(), ElementsAre("NicknamePopup"));
}

TEST_F(Opening, EveryFailureOnTheWayInSaysWhyAndTheNextTapTriesAgain) {
  m_down = {Config::URL_GAME_STATUS};
  GoToTitle();
  ExpectHeldBack(LangPack::Get("WarningServerConnectDesc"));
  // The message that also pops up stays long enough to read.
  game->Wait(2);
  EXPECT_EQ(game->Alert(), LangPack::Get("WarningServerConnectDesc"));

  // The status now passes and the login fails. A count of 0 for the nickname shows that a failed
  // step stops the ones after it.
  m_down = {Config::URL_GUEST_LOGIN};
  TapTitle();
  ExpectHeldBack(LangPack::Get("WarningServerConnectDesc"));
  EXPECT_EQ(Asked(Config::URL_GET_NICKNAME), 0);

  m_down = {};
  m_refused = {Config::URL_GUEST_LOGIN};
  TapTitle();
  ExpectHeldBack(LangPack::Get("ServerRefusedError"));
  EXPECT_EQ(Asked(Config::URL_GET_NICKNAME), 0);

  m_refused = {};
  m_down = {Config::URL_GET_NICKNAME};
  TapTitle();
  ExpectHeldBack(LangPack::Get("WarningServerConnectDesc"));
  // While it is unknown whether the player has a name, the popup asking for a new one must not
  // open.
  EXPECT_THAT(game->Popups(), IsEmpty());

  m_down = {};
  TapTitle();
  EXPECT_THAT(game->Popups(), ElementsAre("NicknamePopup"));
  m_down = {Config::URL_SET_NICKNAME};
  Submit("Redline");
  EXPECT_EQ(game->SceneName(), "Title");
  m_down = {};
  // The second try needs no tap on the title: the popup stayed open after the failed request.
  Submit("Redline");
  EXPECT_EQ(game->SceneName(), "Game");
}

TEST_F(Opening, AServerThatTurnsTheGameAwaySaysSoOnTheTitle) {
  m_turnedAway = true;
  GoToTitle();
  ExpectHeldBack(LangPack::Get("ServerRefusedGame"));
  TapTitle();
  ExpectHeldBack(LangPack::Get("ServerRefusedGame"));
  m_turnedAway = false;
  TapTitle();
  EXPECT_THAT(game->Popups(), ElementsAre("NicknamePopup"));
}

TEST_F(Opening, ANewPlayerTurnedAwayByTheServerLearnsWhyAndGetsInOnceItLetsThem) {
  LangPack::ChangeLangType(LangType::THA);
  m_codes = {{Config::URL_GUEST_LOGIN, 12}};
  GoToTitle();
  TapTitle();
  ExpectHeldBack(LangPack::Get("ServerRefusedNewPlayers"));
  // The check above compares two lookups of the same key and would pass in any language. This one
  // makes sure that the text is Thai and speaks of hours.
  EXPECT_THAT(LangPack::Get("ServerRefusedNewPlayers"), HasSubstr("ชั่วโมง"));
  EXPECT_THAT(game->Popups(), IsEmpty());
  TapTitle();
  ExpectHeldBack(LangPack::Get("ServerRefusedNewPlayers"));

  // The limit raised: the next tap asks again, with no restart.
  m_codes = {{Config::URL_SET_NICKNAME, 11}};
  TapTitle();
  ASSERT_THAT(game->Popups(), ElementsAre("NicknamePopup"));
  Submit("Redline");
  EXPECT_EQ(game->Alert(), LangPack::Get("ServerRefusedFull"));
  m_codes = {{Config::URL_SET_NICKNAME, 9}};
  // Clears the message of the last try, so that the next check cannot read an old one.
  AlertManager::Hide();
  Submit("Redline");
  EXPECT_EQ(game->Alert(), LangPack::Get("WarningCreateNickname"));
  m_codes = {};
  Submit("Redline");
  EXPECT_EQ(game->SceneName(), "Game");
  // One request for each Submit: two refused with a code and the last one accepted.
  EXPECT_EQ(Asked(Config::URL_SET_NICKNAME), 3);
}

TEST_F(Opening, TheServerWarningIsInThePlayersLanguage) {
  m_down = {Config::URL_GAME_STATUS, Config::URL_GUEST_LOGIN};
  GoToTitle();
  // The texts are written out instead of looked up, so a missing translation cannot match itself.
  const struct {
    LangType language;
    const char* warning;
  } cases[] = {{LangType::KOR, "서버와 연결 상태를 확인해주세요."},
               {LangType::GER, "Bitte prüfe deine Verbindung zum Server."},
               {LangType::THA, "โปรดตรวจสอบการเชื่อมต่อกับเซิร์ฟเวอร์"},
               {LangType::ENG, "Please check your connection to the server."}};
  for (const auto& [language, warning] : cases) {
    LangPack::ChangeLangType(language);
    AlertManager::Hide();
    TapTitle();
    EXPECT_EQ(game->Alert(), warning) << EnumName(language);
  }
}

TEST_F(Opening, ANewGameSpeaksTheSystemsLanguage) {
  const struct {
    const char* locale;
    LangType language;
  } cases[] = {{"de_DE.UTF-8", LangType::GER}, {"de_CH", LangType::GER},       {"th_TH.UTF-8", LangType::THA},
               {"en_GB.UTF-8", LangType::ENG}, {"fr_FR.UTF-8", LangType::ENG}, {"ko_KR.UTF-8", LangType::KOR}};
  // Must exist before LANG is changed, as it takes down the values to restore when the test ends.
  const Locale saved;
  // Without a language in the options, the game has to choose one from the system.
  options.language.reset();
  for (const auto& [locale, language] : cases) {
    setenv("LANG", locale, 1);
    // A folder of its own for each locale makes every start a first launch, with no language or
    // player saved by the one before. French, which has no entry of its own, falls back to
    // English.
    options.dataDir = m_installs / locale;
    Restart();
    game->WaitForScene("Intro");
    EXPECT_EQ(LangPack::langType(), language) << locale;
    EXPECT_EQ(game->Text("IntroUI.m_skipObject"), LangPack::Get("IntroSkip")) << locale;
  }
}

TEST_F(Opening, LeavingFromTheTitlePromisesEarningsOnlyToAPlayerWithAGarage) {
  const auto farewell = [&] {
    game->Back();
    game->WaitForPopup(PopupType::QuitPopup);
    // The text is copied before the second Back closes the popup it comes from.
    std::string text = game->Text("QuitPopup.m_descLabel");
    game->Back();
    return text;
  };
  GoToTitle();
  EXPECT_EQ(farewell(), LangPack::Get("QuitDescNewPlayer"));

  game->SkipToGarage();
  EXPECT_EQ(farewell(), LangPack::Get("QuitDesc"));
  Restart();
  game->WaitForScene("Title");
  game->Wait(0.4);
  // After a restart the garage is known on the title already, before the player has gone in.
  EXPECT_EQ(farewell(), LangPack::Get("QuitDesc"));
}

TEST_F(Opening, WithoutANetworkATapOnlySaysSo) {
  Device::Instance().forcedReachability = false;
  GoToTitle();
  ExpectHeldBack(LangPack::Get("WarningNetworkConnectDesc"));
  TapTitle();
  EXPECT_EQ(game->Alert(), LangPack::Get("WarningNetworkConnectDesc"));
  ExpectHeldBack(LangPack::Get("WarningNetworkConnectDesc"));
  // Not even the status is asked: the missing network is noticed before the first request.
  EXPECT_THAT(m_asked, IsEmpty());
}

TEST_F(Opening, RefusedNamesLeaveThePopupOpenForAnotherTry) {
  const DataFolder assets;
  std::filesystem::create_directories(assets / "text");
  // "rust" has to be found inside Crusty and "banger" inside old banger. The empty entries,
  // between the double bar and after the last one, must match nothing, or every name would be
  // refused, the last one here included.
  std::ofstream(assets / "text/Slang.txt") << "rust||banger|\n";
  options.assets = assets.Path();
  Restart();
  // Wrapped again so that requests of the restarted game are noted, once each, as the counts below
  // expect.
  Intercept();
  GoToTitle();
  TapTitle();

  for (int language = 0; language < kLanguageCount; ++language) {
    LangPack::ChangeLangType(static_cast<LangType>(language));
    AlertManager::Hide();
    Submit("");
    EXPECT_EQ(game->Alert(), LangPack::Get("NicknameEmpty")) << "an empty name says why, in language " << language;
  }
  LangPack::ChangeLangType(LangType::ENG);
  // Comparing the alert with a lookup proves little if the key is missing, so its presence is
  // checked as well.
  EXPECT_TRUE(LangPack::ContainsKey("NicknameEmpty"));
  EXPECT_EQ(Asked(Config::URL_SET_NICKNAME), 0);
  const struct {
    const char* name;
    // A running total, not a number for each name. Names with 0 are stopped in the game; the last
    // two pass its check and are refused by the server, which makes 1 and then 2.
    int requests;
  } refused[] = {{"Crusty", 0},   {"old banger", 0}, {"a\u00A0b", 0},  {"a\u200Bb", 0},
                 {"Ha\u00FF", 0}, {"\u202EboB", 0},  {"\u202Aab", 0},  {"a\u202Db", 0},
                 {"\u2066ab", 0}, {"ab\u2069", 0},   {"\u3164Bob", 1}, {"Bob\u2800", 2}};
  for (const auto& [name, requests] : refused) {
    AlertManager::Hide();
    Submit(name);
    EXPECT_EQ(game->Alert(), LangPack::Get("WarningCreateNickname")) << name;
    EXPECT_EQ(Asked(Config::URL_SET_NICKNAME), requests) << name;
    EXPECT_THAT(TQUser::Instance().Nickname(), IsEmpty());
  }

  // Empties the field, so that the typed name is not added to the refused one.
  Submit("");
  game->Tap("NicknamePopup.m_input");
  game->Type("D'Arcy");
  game->Tap("NicknamePopup.onClick");
  game->WaitForScene("Game");
  EXPECT_EQ(TQUser::Instance().Nickname(), "D'Arcy");
}

}  // namespace
}  // namespace torqlet
