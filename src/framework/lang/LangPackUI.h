#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lang/LangPack.h"
#include "framework/lang/Localised.h"

namespace torqlet {

class Label;
class Sprite;

/// Keeps its object's label, input placeholder or sprite in the player's language. A label that needs only its text
/// does without this, and has a `key` attribute.
class LangPackUI : public Localised {
  TQ_COMPONENT(LangPackUI, Localised);

 public:
  /// When empty, the label's own text becomes the key.
  std::string key;
  /// For a sprite: the text names its atlas, not its picture.
  bool isChangeAtlas = false;
  bool isOnlyFontChange = false;
  bool isChangeUpper = false;
  /// In this language the label is blank.
  LangType IgnoreLangType = LangType::OutOfIndex;
  /// Font names by LangType, in place of the language's own.
  std::vector<std::string> fonts;

  void OnChangeLang() override;
  /// Shows the value, unless it is empty.
  void SetValue(std::string_view value);
  std::optional<std::string> GetFont() const;

 private:
  void Restyle(Label& label) const;
  void Show(Label& label, std::string_view value) const;
  void Show(Sprite& sprite, std::string_view value) const;
};

}  // namespace torqlet
