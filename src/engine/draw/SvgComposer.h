#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/draw/Palette.h"

namespace torqlet {

/// The elements of whole documents by id, each the first of its id in document order, as FindById finds them.
class IdIndex {
 public:
  /// `document` must outlive the index.
  void Add(const pugi::xml_document& document);
  /// Looks in the document of `node`, which need not have been added.
  pugi::xml_node Find(pugi::xml_node node, std::string_view id) const;

 private:
  std::unordered_map<const void*, std::unordered_map<std::string_view, pugi::xml_node>> m_byDocument;
};

/// Makes one sprite into an SVG document that stands alone: what it refers to is copied in under fresh ids, and every
/// `var(--x)` is replaced by its value.
///
/// A variable declared on an element holds for all inside it and for all that it uses. Those on a used element itself,
/// and on its file's root, are only defaults, so that whoever uses a piece can recolour it.
class SvgComposer {
 public:
  /// Finds an element that the referring file does not define; an empty node when there is none.
  using Lookup = std::function<pugi::xml_node(std::string_view id)>;

  /// `sprite` is a symbol or a file's root. Unknown references and variables go to Problems under `name`.
  static std::string Compose(std::string_view name, pugi::xml_node sprite, const Lookup& shared, const IdIndex& ids);

 private:
  SvgComposer(std::string_view name, pugi::xml_node sprite, const Lookup& shared, const IdIndex& ids)
      : m_name(name), m_shared(shared), m_ids(ids), m_users{sprite.root()} {}

  void CopyAttributes(pugi::xml_node from, pugi::xml_node to, const StyleVariables& variables);
  void CopyChildren(pugi::xml_node from, pugi::xml_node to, const StyleVariables& variables);
  void CopyStyleSheets(pugi::xml_node fileRoot, const StyleVariables& variables);
  std::string Import(std::string_view id, pugi::xml_node referrer, StyleVariables variables);
  std::string ImportUrls(std::string text, pugi::xml_node referrer, const StyleVariables& variables);
  std::string Substitute(std::string text, const StyleVariables& variables) const;
  StyleVariables Declare(pugi::xml_node element, StyleVariables variables) const;

  std::string_view m_name;
  const Lookup& m_shared;
  const IdIndex& m_ids;
  pugi::xml_node m_defs;
  /// The files whose elements are being copied, the sprite's own first. A shared piece may leave an element to them.
  std::vector<pugi::xml_node> m_users;
  std::map<std::tuple<pugi::xml_node, StyleVariables, std::vector<pugi::xml_node>>, std::string> m_imported;
  std::set<pugi::xml_node> m_styledFiles;
};

/// The element with that id below `root`, or an empty node.
pugi::xml_node FindById(pugi::xml_node root, std::string_view id);

}  // namespace torqlet
