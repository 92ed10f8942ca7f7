/*
 * Lets a template set the height of a cell.
 */
#include "ui/widgets/layout/znVerticalAlignItem.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(znVerticalAlignItem, Height);

}  // namespace torqlet
