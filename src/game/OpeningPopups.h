#pragma once

#include "engine/core/Lifetime.h"

namespace torqlet {

/// Opens the popups that greet the player in the main scene: the notice until it was once closed, the help on the
/// first, then the attendance and the offline earnings. The chain breaks off when `scene` ends.
void ShowOpeningPopups(const Lifetime& scene);

}  // namespace torqlet
