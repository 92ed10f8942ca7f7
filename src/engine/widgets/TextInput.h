#pragma once

#include <string>
#include <string_view>

#include "engine/scene/InputEvent.h"
#include "engine/scene/Widget.h"

namespace torqlet {

class Label;

/// A one-line field that takes typing, pasting and an input method's text once it has been pressed. Its text is always
/// valid UTF-8 without control characters, is never longer than `limit`, and is never read as markup.
class TextInput : public Widget {
  TQ_COMPONENT(TextInput, Widget);

 public:
  /// The player changed the text.
  Signal<> Changed;
  /// The player pressed Enter.
  Signal<> Submitted;

  /// In letters as they are seen (Utf8::Graphemes), each of at most Utf8::kMostCodePointsPerLetter code points.
  size_t limit = 64;

  const std::string& Text() const { return m_value; }
  void SetText(std::string_view text);

  /// Shown, faintly, while the field is empty. Each replaces the other.
  void SetPlaceholder(std::string_view text);
  void SetPlaceholderKey(std::string_view key);

  Label* TextLabel() const;

  void Focus();
  bool HasFocus() const;

 protected:
  void HandleCreated() override;
  void HandlePress(bool pressed) override;
  void HandleTyping(const InputEvent& event) override;
  void HandleFocusLost() override;
  void Animate(float seconds) override;

 private:
  void Insert(std::string_view text);
  void Edit(InputEvent::Key key);
  void Show();
  void PlaceCaret();

  Ref<Label> m_text;
  Ref<Widget> m_caretBar;
  std::string m_value, m_composition, m_placeholder, m_placeholderKey;
  /// In bytes.
  size_t m_caret = 0;
  float m_blinkTime = 0;
};

}  // namespace torqlet
