#pragma once

#include "engine/core/Enum.h"

namespace torqlet {

/// The shape of a motion. `In`, `Out` and `InOut` are cubic; `Back` overshoots its end and `Bounce` rebounds from it.
TQ_ENUM(Ease, Linear, In, Out, InOut, Sine, Back, Bounce);

/// Takes 0 to 0 and 1 to 1.
float Eased(Ease ease, float t);

}  // namespace torqlet
