/*
 * Draws the parts of a car's picture that several widgets share: side view, silhouette with lock,
 * stat medal and the name of the racer's icon.
 */
#include "game/widgets/CarPictures.h"

#include "data/records/Car.h"
#include "engine/core/Format.h"
#include "engine/widgets/Sprite.h"
#include "player/util/Icons.h"

namespace torqlet {

void DrawCarIcon(Sprite* sprite, const CarData& row) {
  if (!sprite) return;
  TQUtil::SetCarSpriteAtlas(sprite, row.AtlasNum);
  sprite->SetImage(row.IconFileName);
}

void DrawCollectedCar(Sprite* sprite, const CarData& row, bool isCollected) {
  constexpr Color kSilhouette{0.1f, 0.1f, 0.1f, 1};
  if (!sprite) return;
  DrawCarIcon(sprite, row);
  // The colour is set in both cases, so a sprite reused for a collected car loses the dark tint.
  sprite->color = isCollected ? kWhite : kSilhouette;
  const auto children = sprite->Object().Children();
  if (!children.empty()) children.front()->SetActive(!isCollected);
}

void DrawStatGrade(Sprite* sprite, const Car& car) {
  if (!sprite) return;
  // A car without data counts as ungraded, which hides the sprite.
  const bool isGraded = car.Data && car.Data->CarStatsType == CarStatsType::Random;
  sprite->SetActive(isGraded);
  if (isGraded) sprite->SetImage(TQUtil::GetCarStatGradeSpirteName(car.StatGrade));
}

std::string RacerIconName(int characterID) {
  // Racer 7 gives "upgrade_team_cha_7".
  return Format("upgrade_team_cha_{0}", characterID);
}

}  // namespace torqlet
