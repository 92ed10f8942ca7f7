#pragma once

#include <string_view>
#include <vector>

#include "engine/templates/Template.h"

// What the controllers of all three racing scenes do alike.

namespace torqlet {

class CarObject;
class TrackObject;
struct SpriteInfo;

/// Null, and a problem, when there is no such picture.
const SpriteInfo* FindCarSprite(std::string_view name);
TrackObject* FindTrackObject(const std::vector<Ref<TrackObject>>& tracks, int id);
/// The first free object of the pool, or else a new one that joins it.
CarObject& TakeCarObject(std::vector<Ref<CarObject>>& pool, const Template& carTemplate, SceneObject& parent);

}  // namespace torqlet
