#include "framework/lang/Amount.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/lang/LangPack.h"

namespace torqlet {

std::string Amount(std::int64_t value) {
  return FormatValue(value, "#,##0", LangPack::Marks());
}

std::string Amount(double value, int decimals) {
  return FormatValue(value, decimals > 0 ? "#,##0." + std::string(std::min(decimals, 10), '#') : "#,##0",
                     LangPack::Marks());
}

std::string FormatAmount(std::string_view format, double value) {
  return FormatList(format, {value}, LangPack::Marks());
}

}  // namespace torqlet
