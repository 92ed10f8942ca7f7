#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torqlet {

/// Where something was written: "templates/Cells/RewardCell.xml:12".
struct SourceLine {
  std::string_view file;
  int line = 0;
};

/// A mistake in a template; the message gives the file, the line and what was expected.
class TemplateError : public std::runtime_error {
 public:
  TemplateError(SourceLine where, std::string_view message)
      : std::runtime_error(std::string(where.file) + ":" + std::to_string(where.line) + ": " + std::string(message)) {}
};

/// One element of a template.
struct TemplateNode {
  struct Attribute {
    std::string name, value;
    SourceLine where;
  };

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<TemplateNode> children;
  SourceLine where;

  const Attribute* Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
      if (attribute.name == name) return &attribute;
    }
    return nullptr;
  }

  std::string_view Value(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? attribute->value : std::string_view();
  }
};

}  // namespace torqlet
