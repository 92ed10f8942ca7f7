/*
 * Shows one message at a time through a single timer, which Show starts and Hide cancels.
 */
#include "ui/AlertManager.h"

#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "ui/ReadingTime.h"
#include "ui/sound/SoundManager.h"

namespace torqlet {

TQ_BIND(AlertManager, m_objects, m_labels);

void AlertManager::Show(AlertType type, std::string_view text) {
  AlertManager* self = Instance();
  if (!self) return;
  // Also cancels the timer of the message before, which would otherwise hide this one too early.
  Hide();
  self->m_shown = text;
  // A type with no object of its own shows nothing, yet Shown still reports its text until the
  // timer ends.
  if (const auto index = static_cast<std::size_t>(type); index < self->m_objects.size()) {
    self->m_labels.at(index)->SetText(*self->m_shown);
    self->m_objects[index]->SetActive(true);
  }
  self->Invoke(ReadingSeconds(*self->m_shown), Hide);
  if (type == AlertType::Warning) PlayEffect("warning");
}

void AlertManager::Hide() {
  AlertManager* self = Find();
  if (!self) return;
  self->CancelInvoke();
  for (const auto& object : self->m_objects) object->SetActive(false);
  self->m_shown.reset();
}

std::optional<std::string> AlertManager::Shown() {
  return HasInstance() ? Find()->m_shown : std::nullopt;
}

}  // namespace torqlet
