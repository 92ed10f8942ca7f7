#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace torqlet {

/// Where labels with a `key` get their texts. The engine holds no table of them: the game's localisation plugs in here.
class TextSource {
 public:
  using Lookup = std::function<std::string(std::string_view key)>;

  static TextSource& Instance();

  /// Every label follows, hidden ones too. `language` is a tag for `Typesetter::SetLanguage`.
  void Set(std::string_view language, Lookup lookup);

  /// The key itself until a lookup is set.
  std::string Text(std::string_view key) const { return m_lookup ? m_lookup(key) : std::string(key); }

  /// Changes with every `Set`.
  int Revision() const { return m_revision; }

 private:
  Lookup m_lookup;
  int m_revision = 0;
};

}  // namespace torqlet
