#pragma once

#include <string_view>

#include "engine/animation/SkeletonData.h"

namespace torqlet {

/// Reads the text of "skeletons/PATH.skel" with the rigs it includes. A mistake throws a std::runtime_error that names
/// the file, the line and what was expected; a missing sprite goes to Problems and leaves its slot empty.
SkeletonData ParseSkeleton(std::string_view path, std::string_view text);

}  // namespace torqlet
