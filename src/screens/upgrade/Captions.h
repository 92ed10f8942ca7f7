#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torqlet {

// The texts that the upgrade screens and the collection write alike.

class KWEntity;
class Label;
struct BuffData;
struct TeamData;
struct TrackData;

std::string LevelCaption(int level);
std::string PriceCaption(std::int64_t price);
/// "TEAM" and the name, in the team's colour.
std::string TeamCaption(const TeamData& team);
std::string ResistanceCaption(const TrackData& track);
std::string TrackBuffCaption(const TrackData& track);
std::string TrackDescCaption(const TrackData& track);
/// The format of the buff's values: its ViewFormat, or the text that the ViewFormat names ("StatSeconds").
std::string ViewFormatText(const BuffData& row);

/// Names are given in English first, so only the other languages add their own, where it differs.
void ShowNames(const KWEntity& row, Label& english, Label& local);

}  // namespace torqlet
