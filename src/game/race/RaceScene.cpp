/*
 * Lookups that the racing scenes share: pictures by name, tracks by ID and cars from a pool.
 */
#include "game/race/RaceScene.h"

#include <algorithm>

#include "engine/core/Problems.h"
#include "engine/draw/ArtLibrary.h"
#include "game/Pool.h"
#include "game/race/CarObject.h"
#include "game/race/TrackObject.h"

namespace torqlet {

const SpriteInfo* FindCarSprite(std::string_view name) {
  const SpriteInfo* sprite = ArtLibrary::Instance().Find(name);
  if (!sprite) Problems::Report("Missing sprite: " + std::string(name));
  return sprite;
}

// Null when no track has the ID; with duplicates the first in the list wins. The pointer is
// borrowed from the list's own reference.
TrackObject* FindTrackObject(const std::vector<Ref<TrackObject>>& tracks, int id) {
  const auto found = std::ranges::find_if(tracks, [id](const auto& track) { return track->ID == id; });
  return found == tracks.end() ? nullptr : found->Get();
}

// Free means a Status of Cache, so a car that leaves the race without getting that status is not
// reused and the pool grows instead.
CarObject& TakeCarObject(std::vector<Ref<CarObject>>& pool, const Template& carTemplate, SceneObject& parent) {
  return TakeFromPool(pool, carTemplate, parent,
                      [](const CarObject& car) { return car.Status == CommonStatus::Cache; });
}

}  // namespace torqlet
