#pragma once

#include <array>
#include <string>

#include "framework/base/Nullable.h"
#include "framework/formats/JSONObject.h"
#include "framework/lang/LangPack.h"

namespace torqlet {

/// The base of whatever a static table lists.
class ListDataBase : public Nullable {
 public:
  virtual ~ListDataBase() = default;
};

/// A row of a static table, with the columns that all rows share: "ID", and a name and a description in each language.
/// A row type adds its own columns by overriding setDatas.
class KWEntity : public ListDataBase {
 public:
  /// The id of a row that has none.
  static constexpr int kNoId = 9999;

  /// Reads the shared columns, then the row's own.
  void Init(const JSONObject& data);
  void Reload(const JSONObject& data) { Init(data); }

  /// In the current language, without a fallback; a name of several forms (LangPack::ForCount) gives the one for a
  /// single thing.
  std::string name() const { return name(1); }
  /// The name in its form for that count of things.
  std::string name(std::int64_t count) const;
  /// The name in the current language where it tells more than the English one beside it: nothing in English, and
  /// nothing for a name that is the English one ("Juno" beside "JUNO").
  std::string localName() const;
  virtual std::string descript() const;
  std::string name_eng() const {
    return LangPack::Marked(LangPack::ForCount(m_names[static_cast<int>(LangType::ENG)], 1));
  }
  /// The English name as the table writes it, for naming art after it.
  const std::string& artName() const { return m_names[static_cast<int>(LangType::ENG)]; }

  int id = 0;

 protected:
  virtual void setDatas(const JSONObject& /*data*/) {}

 private:
  std::array<std::string, kLanguageCount> m_names;
  std::array<std::string, kLanguageCount> m_descs;
};

}  // namespace torqlet
