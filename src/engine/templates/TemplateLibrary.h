#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/TemplateNode.h"

namespace torqlet {

/// Reads template files and expands their styles, parts, includes and repeats, once each, into plain elements. The
/// styles and parts in assets/templates/parts are known to every file. docs/engine.md describes the language.
class TemplateLibrary {
 public:
  static TemplateLibrary& Instance();

  /// The root element of that asset, or null when there is no such file. Throws TemplateError.
  const TemplateNode* Load(const std::string& file);

 private:
  using Definitions = std::map<std::string, const TemplateNode*, std::less<>>;
  struct Vocabulary {
    Definitions styles, parts;
  };
  struct Scope;

  const TemplateNode* Parse(const std::string& file);
  const Vocabulary& Shared();
  static void Define(const TemplateNode& container, Vocabulary& vocabulary);

  std::vector<TemplateNode> Expand(const TemplateNode& element, const Scope& scope);
  std::vector<TemplateNode> ExpandChildren(const TemplateNode& element, const Scope& scope);
  std::vector<TemplateNode> ExpandRepeat(const TemplateNode& element, const TemplateNode& use, const Scope& scope);
  TemplateNode ExpandPart(const TemplateNode& part, TemplateNode use, const Scope& scope);
  TemplateNode ExpandInclude(TemplateNode use);
  static void ApplyStyles(TemplateNode& node, const Scope& scope);

  std::map<std::string, TemplateNode> m_parsed, m_expanded;
  std::vector<std::string> m_loading;
  std::optional<Vocabulary> m_shared;
};

}  // namespace torqlet
