/*
 * Subclasses hear of a new index through OnIndexChanged while `index` still holds the old one.
 */
#include "ui/extras/lists/ListObjectBase.h"

#include "engine/scene/Bind.h"

namespace torqlet {

TQ_BIND(ListObjectBase, setIndex, SetData, setLoad);

void ListObjectBase::setIndex(int i) {
  OnIndexChanged(index, i);
  index = i;
}

}  // namespace torqlet
