#pragma once

// The everyday helpers of the namespace Util, for code that uses several of them.

#include "framework/formats/TextCodecs.h"
#include "framework/util/Angles.h"
#include "framework/util/Display.h"
#include "framework/util/Parsing.h"
#include "framework/util/Well512.h"
