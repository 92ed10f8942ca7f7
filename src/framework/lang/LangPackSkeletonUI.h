#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/lang/Localised.h"

namespace torqlet {

/// Gives its object's skeleton the skin of the player's language.
class LangPackSkeletonUI : public Localised {
  TQ_COMPONENT(LangPackSkeletonUI, Localised);

 public:
  /// By LangType. A language without one gets "default".
  std::vector<std::string> skinNames;

  void OnChangeLang() override { SetValue(GetSkinName()); }
  /// Applies the skin, unless its name is empty.
  void SetValue(std::string_view skin);
  std::string GetSkinName() const;
};

}  // namespace torqlet
