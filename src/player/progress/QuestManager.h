#pragma once

#include "data/SavedSlice.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "data/Types.h"
#include "framework/base/ZN_Singleton.h"

namespace torqlet {

struct QuestData;

/// The chain of quests: one is current, and only that one listens to what the game reports. Its progress stays between
/// 0 and its goal.
class QuestManager : public ZN_Singleton<QuestManager> {
 public:
  void LoadQuests();
  struct SavedQuest {
    std::shared_ptr<const QuestData> quest;
    int value = 0;
  };
  /// The saved slice as the loader reads it, changing nothing else (see SliceTrial); none when it is damaged.
  static std::optional<SavedQuest> ReadSavedQuest(SavedGame& from);
  void SaveQuests() const;

  /// None once the chain has ended.
  const std::shared_ptr<const QuestData>& CurrentQuestData() const { return m_currentQuestData; }
  int CurrentValue() const { return m_currentValue; }
  bool isComplete() const;

  /// `id` names what the event was about: a car, a track, a team.
  void AddQuestValue(QuestType type, std::int64_t value, int id = 0);
  /// Claims a complete quest and shows its reward.
  void OnReward();
  /// Skips a quest that allows it, without a reward.
  void OnPass();
  void Reset();

 private:
  void Begin(std::shared_ptr<const QuestData> quest);
  void BeginNext();

  std::shared_ptr<const QuestData> m_currentQuestData;
  int m_currentValue = 0;
};

}  // namespace torqlet
