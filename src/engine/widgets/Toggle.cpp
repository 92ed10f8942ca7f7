/*
 * Keeps two lists of scene objects opposite to each other, with SetValue as the one place that
 * switches them.
 */
#include "engine/widgets/Toggle.h"

#include "engine/input/TouchArea.h"
#include "engine/scene/Bind.h"

namespace torqlet {

TQ_DESCRIBE(Toggle, type) {
  type.Tag("toggle");
  type.Add<&Toggle::SetValue>("value");
  type.Add<&Toggle::Changed>("changed");
  type.Add<&Toggle::m_on>("m_on");
  type.Add<&Toggle::m_off>("m_off");
}

void Toggle::HandleCreated() {
  if (!Get<TouchArea>()) Object().Add<TouchArea>();
  // Brings the objects into line with the value even if nobody has set one.
  SetValue(m_value);
}

void Toggle::SetValue(bool value) {
  m_value = value;
  for (const auto& object : m_on) object->SetActive(value);
  for (const auto& object : m_off) object->SetActive(!value);
}

void Toggle::HandleClick() {
  SetValue(!m_value);
  // Raised last, so listeners find the objects already switched.
  Changed.Emit(m_value);
}

}  // namespace torqlet
