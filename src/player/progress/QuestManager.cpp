/*
 * Runs one quest at a time along a chain linked by NextQuestID. AddQuestValue moves the count
 * towards the goal, and OnReward or OnPass leads through BeginNext to Begin, which swaps the
 * quest, clears the count, redraws the bar and saves. LoadQuests must run before any of this, or
 * there is no current quest to act on.
 */
#include "player/progress/QuestManager.h"

#include <algorithm>

#include "data/Numbers.h"
#include "data/SavedSlice.h"
#include "data/tables/QuestTable.h"
#include "data/tables/RewardPoolTable.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/Config.h"
#include "player/util/Popups.h"
#include "player/util/Rewards.h"
#include "player/wiring/MainScreen.h"
#include "player/wiring/PopupArguments.h"
#include "ui/popup/PopupUI.h"

namespace torqlet {
namespace {

constexpr int kFirstQuestID = 1;
constexpr std::string_view kValueMember = "QuestCurrentValue";
constexpr std::string_view kIdMember = "QuestCurrentID";

}  // namespace

std::optional<QuestManager::SavedQuest> QuestManager::ReadSavedQuest(SavedGame& from) {
  const JSONObject saved(from.Text(Config::SAVE_QUEST_KEY));
  // A save without an id is good: SaveQuests leaves it out once the chain has ended, and the quest
  // is then null.
  const JsonValue* id = saved.Get(kIdMember);
  // An id names a quest, and is never guessed.
  if (!saved.HasData() || (id && !id->As<std::int64_t>())) {
    from.KeepDamaged(Config::SAVE_QUEST_KEY, "not a quest");
    return std::nullopt;
  }
  bool isMended = false;
  int value = 0;
  // A count beyond mending costs only the progress. The quest is kept and starts from 0, whereas a
  // bad id gives up the whole record.
  try {
    if (saved.Has(kValueMember)) value = MendCount(saved, kValueMember, isMended);
  } catch (const std::invalid_argument& error) {
    from.KeepDamaged(Config::SAVE_QUEST_KEY, error.what());
    // Cleared so that one save is not reported as both damaged and mended.
    isMended = false;
  }
  if (isMended) from.KeepMended(Config::SAVE_QUEST_KEY, "a mended count");
  return SavedQuest{id ? QuestTable::GetData(static_cast<int>(*id->As<std::int64_t>())) : nullptr, value};
}

void QuestManager::LoadQuests() {
  const std::optional<SavedQuest> saved = ReadSavedQuest(SavedGame::Store());
  // Only a damaged save starts the chain again. One that was read but has no quest stays ended.
  if (!saved) return Reset();
  m_currentQuestData = saved->quest;
  m_currentValue = saved->value;
}

void QuestManager::SaveQuests() const {
  JSONObject saved;
  saved.Set(kValueMember, m_currentValue);
  if (m_currentQuestData) saved.Set(kIdMember, m_currentQuestData->id);
  SaveJson(Config::SAVE_QUEST_KEY, saved);
}

bool QuestManager::isComplete() const {
  return m_currentQuestData && m_currentValue >= m_currentQuestData->Goal;
}

void QuestManager::AddQuestValue(QuestType type, std::int64_t value, int id) {
  const auto quest = m_currentQuestData;
  if (!quest || quest->QuestType != type || isComplete()) return;
  if (quest->TargetID != 0 && quest->TargetID != id) return;

  // Goal 10, count 8 and value 5 give 10, not 13. A negative value counts as 0, so progress never
  // goes back, and a huge one is cut to an int before it is added.
  m_currentValue = std::min(quest->Goal, SaturatedSum(m_currentValue, std::max(0, SaturatedInt(value))));
  // A quest already complete has returned above, so this cheers once for each quest.
  if (isComplete()) CheerGoalReached();
  MainScreen::Instance().RefreshQuestBar();
  SaveQuests();
  Log::Debug("Quest Type:{} Cu:{} Finish:{}", EnumName(type), m_currentValue, isComplete());
}

void QuestManager::OnReward() {
  // isComplete() also proves that there is a quest, so the row is read only then. A quest whose
  // pool is not found stays current and pays nothing.
  const auto pool = isComplete() ? RewardPoolTable::GetData(m_currentQuestData->RewardPoolID) : nullptr;
  if (!pool) return;
  auto granted = TQUtil::ReceiveRewardPool(pool);
  // The next quest is begun and saved before the popup opens, so the popup shows rewards already
  // granted for a quest already left.
  BeginNext();
  TQUtil::ShowGranted(LangPack::Get("RewardTitle"), LangPack::Get("RewardPopupQuestDesc"), std::move(granted));
}

void QuestManager::OnPass() {
  if (m_currentQuestData && m_currentQuestData->Pass) BeginNext();
}

void QuestManager::Reset() {
  Begin(QuestTable::GetData(kFirstQuestID));
}

// Needs a current quest, which both callers have checked. A NextQuestID of 0 or less ends the
// chain.
void QuestManager::BeginNext() {
  const int next = m_currentQuestData->NextQuestID;
  Begin(next > 0 ? QuestTable::GetData(next) : nullptr);
}

void QuestManager::Begin(std::shared_ptr<const QuestData> quest) {
  m_currentQuestData = std::move(quest);
  m_currentValue = 0;
  MainScreen::Instance().RefreshQuestBar();
  SaveQuests();
}

}  // namespace torqlet
