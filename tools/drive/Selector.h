#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace torqlet {

/// A command that could not be carried out as a player would have.
class DriveError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The visible objects with that component, in tree order.
std::vector<Component*> VisibleComponents(const ComponentType& type);

/// The visible object that a selector names; throws DriveError when there is none.
///
///     Class or Class#n     the first or n-th visible object with that component, from 0
///     SEL.field            the object bound to that field; SEL.field#n for a list
///     SEL.handler          the visible button bound to that handler; SEL.handler#n when there are several
///     SEL/Name             the first object of that name below
SceneObject& Select(std::string_view selector);

}  // namespace torqlet
