/*
 * One flag is all that a help page adds to its base row.
 */
#include "data/tables/FaqTable.h"

#include "framework/tables/Cells.h"

namespace torqlet {

void FaqData::setDatas(const JSONObject& data) {
  ViewBuffObject = Cells::Flag(data, "ViewBuffObject");
}

}  // namespace torqlet
