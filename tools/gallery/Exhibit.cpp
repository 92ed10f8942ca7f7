#include "tools/gallery/Exhibit.h"

#include <algorithm>

namespace torqlet {
namespace {

// Filled before main and constant from then on.
std::vector<Exhibit>& Registered() {
  static std::vector<Exhibit> exhibits;
  return exhibits;
}

}  // namespace

Exhibit::Exhibit(std::string_view name, Show show) : name(name), show(show) {
  Registered().push_back(*this);
}

std::vector<Exhibit> Exhibit::All() {
  auto exhibits = Registered();
  std::ranges::sort(exhibits, {}, &Exhibit::name);
  return exhibits;
}

}  // namespace torqlet
