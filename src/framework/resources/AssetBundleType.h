#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace torqlet {

/// The kind under which a resource is cached, and the bundle that may hold it. None has no bundle.
TQ_ENUM(AssetBundleType, None, Sound, Particle, Template, Template_Unit, Texture, Texture_Thumbnail, Texture_Skill,
        Texture_Stage, OutOfIndex);

/// Whether a downloaded file is a data file or a bundle.
TQ_ENUM(AssetType, Table, AssetBundle);

/// The kinds that are cleaned and unloaded together with this one.
inline std::vector<AssetBundleType> GroupOf(AssetBundleType type) {
  using T = AssetBundleType;
  if (type == T::Template) return {T::Template, T::Template_Unit};
  if (type == T::Texture) return {T::Texture, T::Texture_Thumbnail, T::Texture_Skill, T::Texture_Stage};
  if (type != T::None) return {type};
  std::vector<T> all;
  for (int kind = 0; kind < static_cast<int>(T::OutOfIndex); ++kind) all.push_back(static_cast<T>(kind));
  return all;
}

}  // namespace torqlet
