#pragma once

// The game-wide functions, which are kept by topic.

#include "player/util/Arithmetic.h"
#include "player/util/Backup.h"
#include "player/util/Effects.h"
#include "player/util/Icons.h"
#include "player/util/Popups.h"
#include "player/util/Rewards.h"
#include "player/util/UniqueKey.h"
