#pragma once

namespace torqlet {

/// The base of plain records. They are held by std::shared_ptr, and a lookup that finds nothing gives an empty one, so
/// the pointer's own test is the test of existence; a record that exists is always true.
class Nullable {
 public:
  explicit operator bool() const { return true; }
};

}  // namespace torqlet
