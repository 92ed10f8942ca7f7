/*
 * Turns presses and typing events into an edited UTF-8 string and mirrors it in a Label with a
 * blinking caret bar. HandlePress takes the focus and places the caret; HandleTyping sends text to
 * Insert and keys to Edit, then redraws through Show and raises the signals. An input method's
 * unfinished text stays in m_composition and joins m_value only once it arrives as Text. m_caret
 * is a byte offset into m_value that must sit between whole code points, since Before, After and
 * Insert count from it.
 */
#include "engine/widgets/TextInput.h"

#include "engine/core/Utf8.h"
#include "engine/draw/TextBlock.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArea.h"
#include "engine/scene/Bind.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Texture.h"

namespace torqlet {
namespace {

constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
/// In font sizes.
constexpr float kCaretHeight = 1.15f;

// A tab (0x09) counts and a space (0x20) does not. The two separators are included because they
// break a line and the field has only one.
bool IsControl(char32_t c) {
  constexpr char32_t kLineSeparator = 0x2028, kParagraphSeparator = 0x2029;
  return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == kLineSeparator || c == kParagraphSeparator;
}

// Later bytes of a code point have the top bits 10: 0xA9 gives 0x80 and matches, a lead byte 0xC3
// gives 0xC0 and does not. The mask also makes the sign of char irrelevant.
bool ContinuesCodePoint(char byte) {
  return (byte & 0xc0) == 0x80;
}

size_t Before(const std::string& text, size_t at) {
  while (at > 0 && ContinuesCodePoint(text[--at])) continue;
  return at;
}

size_t After(const std::string& text, size_t at) {
  return at + Utf8::Prefix(std::string_view(text).substr(at), 1).size();
}

}  // namespace

TQ_DESCRIBE(TextInput, type) {
  type.Tag("text-input");
  type.Add<&TextInput::limit>("limit");
  type.Add<&TextInput::SetPlaceholder>("placeholder");
  type.Add<&TextInput::SetPlaceholderKey>("placeholder-key");
  type.Add<&TextInput::Changed>("changed");
  type.Add<&TextInput::Submitted>("submitted");
  type.Add<&TextInput::m_text>("m_text");
}

void TextInput::HandleCreated() {
  if (!Get<TouchArea>()) Object().Add<TouchArea>();
  // Without a label the field still takes text; m_caretBar then stays null, which Animate and
  // HandleFocusLost check for.
  if (!m_text) return;
  // The label must print the bytes of m_value unchanged, because caret offsets are exchanged with
  // its text block.
  m_text->markup = m_text->upper = false;
  m_caretBar = m_text->Object().CreateChild("Caret").Add<Texture>();
  m_caretBar->SetActive(false);
  Show();
}

Label* TextInput::TextLabel() const {
  return m_text;
}

void TextInput::SetText(std::string_view text) {
  // Copied first, as the view may point into m_value, which the next line empties.
  const std::string replacement(text);
  m_value.clear();
  m_caret = 0;
  Insert(replacement);
  Show();
}

void TextInput::SetPlaceholder(std::string_view text) {
  m_placeholder = text;
  // Show prefers a key to a text, so an old key would hide the new text.
  m_placeholderKey.clear();
  Show();
}

void TextInput::SetPlaceholderKey(std::string_view key) {
  m_placeholderKey = key;
  Show();
}

void TextInput::Focus() {
  Input::Instance().SetFocus(this);
  m_blinkTime = 0;
}

bool TextInput::HasFocus() const {
  return Input::Instance().Focus() == this;
}

void TextInput::HandlePress(bool pressed) {
  if (!pressed) return;
  Focus();
  // While a placeholder or a composition is printed, offsets in the label are not offsets in
  // m_value.
  if (!m_text || m_value.empty() || !m_composition.empty()) return;
  const Vec2 point = m_text->Object().ToScreen().Inverse() * Input::Instance().Pointer();
  m_caret = m_text->Block().ByteAt(point.x - m_text->PrintedRect().min.x);
}

void TextInput::HandleFocusLost() {
  // What an input method shows when the player moves on is what they meant to type.
  if (!m_composition.empty()) HandleTyping({.kind = InputEvent::Kind::Text, .text = m_composition});
  if (m_caretBar) m_caretBar->SetActive(false);
}

void TextInput::HandleTyping(const InputEvent& event) {
  // Kept for comparison, so moving the caret or typing past the limit does not raise Changed.
  const std::string before = m_value;
  m_blinkTime = 0;
  if (event.kind == InputEvent::Kind::Composition) {
    m_composition.clear();
    for (const char32_t c : Utf8::Decode(event.text)) {
      if (!IsControl(c)) Utf8::Append(m_composition, c);
    }
  } else if (event.kind == InputEvent::Kind::Text) {
    m_composition.clear();
    Insert(event.text);
  } else if (!m_composition.empty()) {
    return;  // The editing keys belong to the input method.
  } else {
    Edit(event.key);
  }
  Show();
  if (m_value != before) Changed.Emit();
  if (event.key == InputEvent::Key::Enter) Submitted.Emit();
}

void TextInput::Insert(std::string_view text) {
  // The limit counts letters as the player sees them: a Thai consonant with its vowel and tone marks is one.
  std::string accepted;
  // Each character is tried inside the whole value, because a mark may join a neighbouring letter.
  // With a limit of 3 and "ab" present, pasting "cde" keeps only "c". Control characters are
  // dropped and the rest goes on.
  while (!text.empty()) {
    const char32_t c = Utf8::TakeFirst(text);
    if (IsControl(c)) continue;
    std::string longer = accepted;
    Utf8::Append(longer, c);
    std::string value = m_value;
    value.insert(m_caret, longer);
    if (Utf8::Graphemes(value) > limit || Utf8::Length(value) > limit * Utf8::kMostCodePointsPerLetter) break;
    accepted = std::move(longer);
  }
  m_value.insert(m_caret, accepted);
  m_caret += accepted.size();
}

void TextInput::Edit(InputEvent::Key key) {
  using enum InputEvent::Key;
  // Both neighbours are found before anything is erased. In "aé" (3 bytes) with the caret at 3,
  // Backspace erases bytes 1 and 2 and leaves the caret at 1.
  const size_t before = Before(m_value, m_caret), after = After(m_value, m_caret);
  if (key == Backspace) m_value.erase(before, m_caret - before);
  if (key == Delete) m_value.erase(m_caret, after - m_caret);
  if (key == Backspace || key == Left) m_caret = before;
  if (key == Right) m_caret = after;
  if (key == Home) m_caret = 0;
  if (key == End) m_caret = m_value.size();
}

void TextInput::Show() {
  if (!m_text) return;
  const bool empty = m_value.empty() && m_composition.empty();
  m_text->SetAlpha(empty ? kPlaceholderAlpha : 1);
  m_text->fit = empty ? Label::Fit::Shrink : Label::Fit::Ellipsis;
  if (!empty) {
    // The composition goes into a copy at the caret, so Text() does not contain it yet.
    m_text->SetText(std::string(m_value).insert(m_caret, m_composition));
  } else if (m_placeholderKey.empty()) {
    m_text->SetText(m_placeholder);
  } else {
    m_text->SetKey(m_placeholderKey);
  }
}

void TextInput::Animate(float seconds) {
  if (!m_caretBar || !HasFocus()) return;
  // Wraps within one second: 0.9 + 0.2 becomes 0.1, which is in the visible first half.
  m_blinkTime = std::fmod(m_blinkTime + seconds, kBlinkSeconds);
  m_caretBar->SetActive(m_blinkTime < kBlinkSeconds / 2);
  PlaceCaret();
}

void TextInput::PlaceCaret() {
  const Rect printed = m_text->PrintedRect();
  const TextBlock& block = m_text->Block();
  // The bar is a child of the label, so label coordinates fit directly. It stands behind the
  // composition, not before it.
  m_caretBar->Object().position = {printed.min.x + block.CaretX(m_caret + m_composition.size()), printed.Centre().y};
  m_caretBar->SetSize({kCaretWidth, block.FontSize() * kCaretHeight});
  m_caretBar->color = m_text->color.WithAlpha(1);
}

}  // namespace torqlet
