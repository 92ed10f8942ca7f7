/*
 * Lets a new player pick a racer and a name, and stores both. HandleStart loads the forbidden
 * words and fills the grid with cells, whose presses come back to selectCharacterCell. onClick
 * checks the name here first, then accepts it at once when the game runs without a server, or else
 * sends it. OnReply tells an accepted name from a refused one and from other trouble, and both
 * roads to success end in Accept.
 */
#include "app/account/NicknamePopup.h"

#include <algorithm>

#include "app/account/NicknameCharacterCell.h"
#include "data/tables/CharacterTable.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "framework/Config.h"
#include "framework/formats/ReplyCode.h"
#include "framework/lang/LangPack.h"
#include "framework/resources/ResourcesManager.h"
#include "net/Refusals.h"
#include "net/TQWWW.h"
#include "player/user/TQUser.h"
#include "ui/AlertManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/lists/ScrollViewGrid.h"

namespace torqlet {
namespace {

/// Blanks and invisible marks with which one name could pass for another, U+00FF, and the controls that turn the text
/// around ("\u202EboB" shows as "Bob"). The server checks every name in full; this spares it the plain cases.
constexpr char32_t specialChars[] = {0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0085, 0x00FF, 0x00A0, 0x00AD,
                                     0x1680, 0x180E, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
                                     0x2007, 0x2008, 0x2009, 0x200A, 0x200B, 0x200C, 0x200D, 0x200E, 0x200F,
                                     0x2028, 0x2029, 0x202F, 0x205F, 0x2060, 0x3000, 0xFEFF, 0x202A, 0x202B,
                                     0x202C, 0x202D, 0x202E, 0x2066, 0x2067, 0x2068, 0x2069};

// Splits the asset at '|' and trims each entry, so "ab| cd ||" gives "ab" and "cd". Empty entries
// must go: an empty word is found in every text, and isSlang would then refuse every name. Without
// the asset the list is empty.
std::vector<std::string> LoadForbiddenWords() {
  std::vector<std::string> words;
  if (const auto text = ResourcesManager::LoadAsset<const std::string>(AssetBundleType::None, "Slang")) {
    for (const auto entry : Split(*text, '|')) {
      if (const auto word = Trim(entry); !word.empty()) words.emplace_back(word);
    }
  }
  return words;
}

void WarnOfRefusal() {
  AlertManager::Show(AlertType::Warning, LangPack::Get("WarningCreateNickname"));
}

/// Whether the server turned down the name itself, rather than the request: one it does not allow or one that is
/// taken, or too long for its field.
bool IsAboutTheName(int code) {
  const auto refused = static_cast<ReplyCode>(code);
  return refused == ReplyCode::BadRequest || refused == ReplyCode::BadNickname || refused == ReplyCode::NicknameTaken;
}

}  // namespace

TQ_BIND(NicknamePopup, m_input, m_model, CharacterNameLabel, CharacterScrollViewGrid, onClick, ChangeInput);

void NicknamePopup::HandleStart() {
  SoundManager::instance().PlayUISound(SoundType::effect, "merge_start");
  slangs = LoadForbiddenWords();

  CharacterTable::Load();
  const auto& racers = CharacterTable::Datas();
  const auto cells = CharacterScrollViewGrid->Create<NicknameCharacterCell>(static_cast<int>(racers.size()));
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->Show(racers[i]);
    cells[i]->OnClick.Connect(*this, [this](NicknameCharacterCell& cell) { selectCharacterCell(cell); });
  }
  // A racer is chosen from the start, so onClick finds a selected cell unless the grid is empty.
  if (!cells.empty()) selectCharacterCell(*cells.front());
  CharacterScrollViewGrid->reposition();
}

void NicknamePopup::selectCharacterCell(NicknameCharacterCell& cell) {
  // The old mark goes before the new one is set; the other way round, a press on the cell already
  // chosen would leave it unmarked.
  if (m_selectCell) m_selectCell->Unselect();
  const CharacterData& racer = cell.CharacterData();
  m_model->Load("Character/" + racer.Model, racer.Skin);
  m_model->Play(Skeleton::kMainAnimation, true);
  CharacterNameLabel->SetText(racer.name());
  cell.Select();
  m_selectCell = cell;
  // The press on the cell has taken the keyboard from the field.
  m_input->Focus();
}

void NicknamePopup::ChangeInput() {
  SoundManager::instance().PlayUISound(SoundType::effect, "keyboard_short");
}

bool NicknamePopup::isSlang(std::string_view text) const {
  if (std::ranges::any_of(slangs, [text](const auto& word) { return text.find(word) != text.npos; })) return true;
  // The text is decoded to compare whole code points, since in UTF-8 U+00A0 is the two bytes C2
  // A0. The array has no closing zero, so its length is passed.
  return Utf8::Decode(text).find_first_of(specialChars, 0, std::size(specialChars)) != std::u32string::npos;
}

void NicknamePopup::onClick() {
  const std::string nickname = m_input->Text();
  if (!validSubmit || !m_selectCell || !AcceptsChoice()) return;
  if (nickname.empty()) return AlertManager::Show(AlertType::Warning, LangPack::Get("NicknameEmpty"));
  if (isSlang(nickname)) return WarnOfRefusal();
  if (!Config::USE_WWW()) return Accept(nickname);

  // When Send returns true, further presses are ignored until OnReply; when it returns false, the
  // player can press again at once.
  validSubmit = !TQWWW::instance().Send(Config::URL_SET_NICKNAME, {{"nickName", nickname}},
                                        Guard([this](bool ok, const JSONObject& reply) { OnReply(ok, reply); }));
}

void NicknamePopup::OnReply(bool ok, const JSONObject& reply) {
  // Set before the first return, so the player can try again whatever the reply holds.
  validSubmit = true;
  if (!ok || !reply.HasData()) return;
  const auto result = reply.GetJSONObject("result");
  // A refusal for another reason shows the server's own text, or a general one when there is none,
  // so that the player does not blame the name.
  if (!reply.GetBoolean("success") && !IsAboutTheName(reply.GetInt("code"))) {
    return AlertManager::Show(AlertType::Warning,
                              ServerRefusalText(reply).value_or(LangPack::Get("ServerRefusedError")));
  }
  if (!reply.GetBoolean("success") || !result) return WarnOfRefusal();
  // The name stored is the one in the reply, not the text in the field, which may differ by now.
  if (auto accepted = result->FindString("nickName")) Accept(std::move(*accepted));
}

void NicknamePopup::Accept(std::string nickname) {
  TQUser::Instance().SetNickname(std::move(nickname));
  // The request carried only the name; the racer is the one selected when the answer arrives.
  TQUser::Instance().SetPlayerCharacterID(m_selectCell->CharacterData().id);
  OnClickOK();
}

}  // namespace torqlet
