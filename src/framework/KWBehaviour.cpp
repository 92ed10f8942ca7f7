/*
 * Holds only the binding of KWBehaviour, whose accessors are inline.
 */
#include "framework/KWBehaviour.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(KWBehaviour);

}  // namespace torqlet
