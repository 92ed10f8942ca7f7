/*
 * Turns use of an unbound or freed handle into a std::logic_error naming its type.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <string>

namespace torqlet {

void detail::FailEmptyRef(const char* what) {
  throw std::logic_error(std::string("A handle is unbound or its target is gone: ") + what);
}

}  // namespace torqlet
