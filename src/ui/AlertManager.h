#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "framework/UI_Singleton.h"

namespace torqlet {

class Label;

TQ_ENUM(AlertType, Normal, Warning);

/// The one-line message that shows above everything else for as long as it takes to read. A new one replaces the one
/// that shows.
class AlertManager : public UI_Singleton<AlertManager> {
  TQ_COMPONENT(AlertManager, UI_Singleton<AlertManager>);

 public:
  /// A warning also sounds. A scene without the overlay shows nothing.
  static void Show(AlertType type, std::string_view text);
  static void Hide();
  /// The message that shows now.
  static std::optional<std::string> Shown();

 private:
  /// Both by AlertType.
  std::vector<Ref<SceneObject>> m_objects;
  std::vector<Ref<Label>> m_labels;
  std::optional<std::string> m_shown;
};

}  // namespace torqlet
