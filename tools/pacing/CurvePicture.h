#pragma once

#include <string>
#include <vector>

#include "tools/pacing/Journal.h"

namespace torqlet::pacing {

/// An SVG chart of the progress over the time of play, each measure as a share of the summit's.
std::string DrawCurve(const std::vector<Progress>& curve, const Progress& summit);

}  // namespace torqlet::pacing
