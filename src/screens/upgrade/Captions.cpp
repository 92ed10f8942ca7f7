/*
 * Builds the upgrade texts from LangPack keys and table rows, so that screens showing the same row
 * word it alike.
 */
#include "screens/upgrade/Captions.h"

#include "data/tables/BuffTable.h"
#include "data/tables/TeamTable.h"
#include "data/tables/TrackTable.h"
#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "framework/lang/Amount.h"
#include "framework/lang/LangPack.h"

namespace torqlet {

std::string LevelCaption(int level) {
  return LangPack::Format("LevelCaption", level);
}

std::string PriceCaption(std::int64_t price) {
  return Amount(price);
}

std::string TeamCaption(const TeamData& team) {
  return LangPack::Format("TeamCaption", team.Color, team.name());
}

std::string ResistanceCaption(const TrackData& track) {
  // The table holds a fraction: 0.25 is passed to the text as 25.
  return LangPack::Format("TrackResistanceDesc", track.ElementalResistance * 100);
}

std::string TrackBuffCaption(const TrackData& track) {
  // The id is part of the key, so track 3 needs an entry "TrackBuff_3", and "TrackDesc_3" for its
  // description.
  return LangPack::Get(Format("TrackBuff_{0}", track.id));
}

std::string TrackDescCaption(const TrackData& track) {
  return LangPack::Get(Format("TrackDesc_{0}", track.id));
}

std::string ViewFormatText(const BuffData& row) {
  return LangPack::Get(row.ViewFormat);
}

void ShowNames(const KWEntity& row, Label& english, Label& local) {
  english.SetText(row.name_eng());
  local.SetText(row.localName());
  // An empty label is hidden, and shown again when a reused cell gets a row with a local name.
  local.SetActive(!row.localName().empty());
}

}  // namespace torqlet
