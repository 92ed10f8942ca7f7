#pragma once

#include <cstdint>
#include <string>

#include "data/Types.h"

namespace torqlet {

class Sprite;

/// The sprites and names of rewards, currencies and grades. Where there is none, or a row is missing, the text is
/// empty.
namespace TQUtil {

std::string GetRewardIcon(RewardType type, int id);
std::string GetSmallRewardIcon(RewardType type, int id);
/// The scale at which the reward's icon fits a reward cell.
float GetRewardScale(RewardType type);
std::string GetWealthIcon(WealthType type, int id);
std::string GetPriceIcon(PriceType type);

/// In the form for `count` of it ("Superkisten" for 2 in German). A team's badges carry its name ("Blaze badges"), and
/// the Midnight team's have a name of their own.
std::string GetRewardName(RewardType type, int id, std::int64_t count = 1);
std::string GetRewardNameEng(RewardType type, int id);
/// The name with the amount, in the language's order: "Diamonds 20" in English, "20 Diamanten" and "+1 Startplatz" in
/// German. A kind may have a pattern of its own, "RewardAmount_TrackSlot", beside the common "RewardAmount".
std::string GetRewardAmountText(RewardType type, int id, std::int64_t count);
/// The body of the offer to buy a currency that has run short.
std::string GetLackWealthText(WealthType type);

/// "D" to "SSS" for the grades 0 to 6.
std::string GetCarStatGradeString(int grade);
std::string GetCarStatGradeSpirteName(int grade);

/// Both pass over a null sprite and an atlas number other than 0 or 1.
void SetCarSpriteAtlas(Sprite* sprite, int atlasNum);
void SetRewardIconAtlas(Sprite* sprite, RewardType type, int id);

}  // namespace TQUtil
}  // namespace torqlet
