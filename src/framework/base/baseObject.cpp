/*
 * Binds the two component types, one with its time scale setter.
 */
#include "framework/base/baseObject.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(baseObject, SetTimeScale);
TQ_BIND(SortingLayerExposed);

}  // namespace torqlet
