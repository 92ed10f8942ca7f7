/*
 * Resolves a key to text in the stored language and hands it to the object's label or, without
 * one, to its sprite. OnChangeLang goes through SetValue to one of the Show overloads, while a
 * component that changes only the font goes straight to Restyle.
 */
#include "framework/lang/LangPackUI.h"

#include "engine/core/Utf8.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"

namespace torqlet {

TQ_BIND(LangPackUI, key, isChangeAtlas, isOnlyFontChange, isChangeUpper, IgnoreLangType, fonts);

void LangPackUI::OnChangeLang() {
  Label* label = Get<Label>();
  if (isOnlyFontChange) {
    if (label) Restyle(*label);
    return;
  }
  // Captured only while the key is empty: once the text is translated, the label no longer holds
  // the key.
  if (key.empty() && label) key = label->Text();
  if (LangPack::langType() == IgnoreLangType) {
    // A space, because SetValue ignores an empty string and the old text would stay.
    SetValue(" ");
  } else if (!key.empty()) {
    SetValue(LangPack::Get(key));
  }
}

void LangPackUI::SetValue(std::string_view value) {
  if (value.empty()) return;
  if (Label* label = Get<Label>()) {
    Show(*label, value);
  } else if (Sprite* sprite = Get<Sprite>()) {
    Show(*sprite, value);
  }
}

std::optional<std::string> LangPackUI::GetFont() const {
  const auto language = static_cast<std::size_t>(LangPack::langType());
  if (language < fonts.size() && !fonts[language].empty()) return fonts[language];
  // Titles keep the font that their template gives them.
  return isChangeUpper ? std::nullopt : LangPack::GetFont();
}

void LangPackUI::Restyle(Label& label) const {
  if (const auto font = GetFont()) label.font = *font;
  if (isChangeUpper) label.SetText(Utf8::ToUpper(label.Text()));
}

void LangPackUI::Show(Label& label, std::string_view value) const {
  TextInput* input = Object().GetInParents<TextInput>();
  // An input's own text label is not written to; the value becomes the placeholder, without
  // Restyle.
  if (input && input->TextLabel() == &label) return input->SetPlaceholder(value);
  label.SetText(value);
  // Comes after SetText, since Restyle upper-cases the text that the label holds by then.
  Restyle(label);
}

void LangPackUI::Show(Sprite& sprite, std::string_view value) const {
  isChangeAtlas ? sprite.SetAtlas(value) : sprite.SetImage(Trim(value));
  sprite.ResetSize();
}

}  // namespace torqlet
