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

  /// In the current language, without a fallback.
  virtual std::string name() const;
  virtual std::string descript() const;
  std::string name_eng() const { return LangPack::Marked(m_names[static_cast<int>(LangType::ENG)]); }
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
