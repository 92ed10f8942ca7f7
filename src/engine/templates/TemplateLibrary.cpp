/*
 * Reads template files and expands them into plain elements for the builder, keeping the results
 * for later calls. Parse turns XML into nodes, and Define collects pointers to the styles and
 * parts among them. Load joins the shared vocabulary with the file's own and starts Expand, which
 * goes through the children recursively and hands repeats, parts and includes to their own
 * methods. A Scope carries parameters, content and depth down this recursion, while m_loading
 * lists the files under way, so that an include cannot go round in a circle.
 */
#include "engine/templates/TemplateLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <pugixml.hpp>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace torqlet {

struct TemplateLibrary::Scope {
  const Vocabulary* vocabulary;
  std::map<std::string, std::string, std::less<>> parameters;
  /// Inside a part: the children written where it is used, until `<content/>` takes them.
  std::vector<TemplateNode>* content = nullptr;
  int depth = 0;

  /// Replaces "$name" and "${name}"; "$$" is a dollar sign.
  std::string Substitute(std::string_view text, SourceLine where) const {
    std::string result;
    for (auto mark = text.find('$'); mark != text.npos; mark = text.find('$')) {
      result += text.substr(0, mark);
      text.remove_prefix(mark + 1);
      if (text.starts_with('$')) {
        result += '$';
        text.remove_prefix(1);
        continue;
      }
      const bool braced = text.starts_with('{');
      if (braced) text.remove_prefix(1);
      // Without braces a name ends at the first character that is no letter or digit, so "$row_2"
      // reads "row" and leaves "_2". The parameter is unsigned because isalnum is undefined for
      // negative values.
      const auto endsName = [braced](unsigned char c) { return braced ? c == '}' : !std::isalnum(c); };
      const std::string_view name(text.begin(), std::ranges::find_if(text, endsName));
      const auto found = parameters.find(name);
      if (found == parameters.end()) throw TemplateError(where, fmt::format("expected a parameter, not ${}", name));
      result += found->second;
      // The closing brace goes too: for "${size}px" that is 4 + 1 characters, leaving "px". If it
      // is missing, the name runs to the end and min keeps the cut within the text.
      text.remove_prefix(std::min(text.size(), name.size() + braced));
    }
    return result.append(text);
  }
};

namespace {

constexpr int kDeepestNesting = 32;

class LineIndex {
 public:
  explicit LineIndex(std::string_view text) {
    for (auto end = text.find('\n'); end != text.npos; end = text.find('\n', end + 1)) m_ends.push_back(end);
  }

  // One more than the number of line ends before the offset. With a line end at 2, offset 3 gives
  // 1 + 1 = 2, while offset 2, the line end itself, still gives 1.
  int LineAt(std::ptrdiff_t offset) const {
    return 1 + static_cast<int>(std::ranges::lower_bound(m_ends, static_cast<std::size_t>(offset)) - m_ends.begin());
  }

 private:
  std::vector<std::size_t> m_ends;
};

TemplateNode Convert(pugi::xml_node element, std::string_view file, const LineIndex& lines) {
  TemplateNode node{.tag = element.name(), .where = {file, lines.LineAt(element.offset_debug())}};
  if (element.type() != pugi::node_element) throw TemplateError(node.where, "expected an element, not text");
  for (const auto attribute : element.attributes()) {
    node.attributes.push_back({attribute.name(), attribute.value(), node.where});
  }
  for (const auto child : element.children()) node.children.push_back(Convert(child, file, lines));
  return node;
}

std::optional<TemplateNode::Attribute> Take(TemplateNode& node, std::string_view name) {
  const auto found = std::ranges::find(node.attributes, name, &TemplateNode::Attribute::name);
  if (found == node.attributes.end()) return std::nullopt;
  auto attribute = std::move(*found);
  node.attributes.erase(found);
  return attribute;
}

/// What is written where a part is used adds to its root's components and fields, and replaces anything else.
void Override(TemplateNode& root, TemplateNode use) {
  for (auto& attribute : use.attributes) {
    const auto own = Take(root, attribute.name);
    // The user's names go first. With RedButton derived from Button, "RedButton" used on a part's
    // "Button" gives "RedButton Button", and AttachComponents then finds the base class already
    // served.
    if (own && (attribute.name == "component" || attribute.name == "field")) attribute.value += " " + own->value;
    root.attributes.push_back(std::move(attribute));
  }
  std::ranges::move(use.children, std::back_inserter(root.children));
  root.where = use.where;
}

TemplateNode Single(std::vector<TemplateNode> nodes, SourceLine where) {
  if (nodes.size() != 1) throw TemplateError(where, "expected exactly one root element");
  return std::move(nodes.front());
}

bool IsTrue(std::string_view condition) {
  // Any other text counts as true, "0" included.
  return !condition.empty() && condition != "false";
}

int WholeNumber(const TemplateNode& node, std::string_view name, int absent) {
  if (!node.Find(name)) return absent;
  const auto number = ParseNumber<int>(node.Value(name));
  if (!number) throw TemplateError(node.where, fmt::format("{}: expected a whole number", name));
  return *number;
}

}  // namespace

TemplateLibrary& TemplateLibrary::Instance() {
  return Runtime::Get<TemplateLibrary>();
}

const TemplateNode* TemplateLibrary::Parse(const std::string& file) {
  const auto text = Assets::Instance().Read(file);
  if (!text) return nullptr;
  auto& [name, root] = *m_parsed.try_emplace(file).first;
  const LineIndex lines(*text);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text->data(), text->size()); !result) {
    throw TemplateError({name, lines.LineAt(result.offset)}, fmt::format("expected XML: {}", result.description()));
  }
  root = Convert(document.document_element(), name, lines);
  return &root;
}

void TemplateLibrary::Define(const TemplateNode& container, Vocabulary& vocabulary) {
  for (const TemplateNode& child : container.children) {
    if (child.tag != "style" && child.tag != "part") continue;
    Definitions& definitions = child.tag == "style" ? vocabulary.styles : vocabulary.parts;
    const std::string name(child.Value("name"));
    if (name.empty() || !definitions.emplace(name, &child).second) {
      throw TemplateError(child.where, fmt::format("expected a name that no other {} has", child.tag));
    }
  }
}

const TemplateLibrary::Vocabulary& TemplateLibrary::Shared() {
  if (!m_shared) {
    // Filled aside and stored only when complete, so a mistake in one file does not leave half a
    // vocabulary for the next call.
    Vocabulary shared;
    for (const std::string& file : Assets::Instance().List("templates/parts", ".xml")) Define(*Parse(file), shared);
    m_shared = std::move(shared);
  }
  return *m_shared;
}

const TemplateNode* TemplateLibrary::Load(const std::string& file) {
  if (const auto found = m_expanded.find(file); found != m_expanded.end()) return &found->second;
  const TemplateNode* root = Parse(file);
  if (!root) return nullptr;

  // A copy, so that a file's own styles and parts stay unknown to other files. They cannot take a
  // shared name, as Define refuses duplicates.
  Vocabulary vocabulary = Shared();
  const Scope scope{&vocabulary};
  const bool hasDefinitions = root->tag == "template";
  if (hasDefinitions) Define(*root, vocabulary);

  m_loading.push_back(file);
  try {
    auto expanded = Single(hasDefinitions ? ExpandChildren(*root, scope) : Expand(*root, scope), root->where);
    m_loading.pop_back();
    return &(m_expanded[file] = std::move(expanded));
  } catch (const TemplateError&) {
    std::erase(m_loading, file);
    throw;
  }
}

void TemplateLibrary::ApplyStyles(TemplateNode& node, const Scope& scope) {
  // Later styles win over earlier ones, and the element's own attributes over all.
  for (int depth = 0; const auto styles = Take(node, "style"); ++depth) {
    if (depth > kDeepestNesting) throw TemplateError(node.where, "expected a style that does not build on itself");
    auto names = SplitWords(styles->value);
    // Reversed because the first to set an attribute wins: with style="a b", b is applied before
    // a, which adds only what is still absent.
    std::ranges::reverse(names);
    std::string bases;
    for (const auto name : names) {
      const auto style = scope.vocabulary->styles.find(name);
      if (style == scope.vocabulary->styles.end()) {
        throw TemplateError(styles->where, fmt::format("expected a known style, not \"{}\"", name));
      }
      for (const auto& attribute : style->second->attributes) {
        if (attribute.name == "style") {
          // Styles that these build on wait for the next round, when all nearer attributes are in
          // place. Inserting in front undoes the reversal, so with "a b" the bases of b stay last
          // and win.
          bases.insert(0, attribute.value + " ");
        } else if (attribute.name != "name" && !node.Find(attribute.name)) {
          node.attributes.insert(node.attributes.begin(), attribute);
        }
      }
    }
    if (!bases.empty()) node.attributes.push_back({"style", bases, styles->where});
  }
}

std::vector<TemplateNode> TemplateLibrary::ExpandChildren(const TemplateNode& element, const Scope& scope) {
  std::vector<TemplateNode> children;
  for (const TemplateNode& child : element.children) {
    if (element.tag == "template" && (child.tag == "style" || child.tag == "part")) continue;
    std::ranges::move(Expand(child, scope), std::back_inserter(children));
  }
  return children;
}

std::vector<TemplateNode> TemplateLibrary::Expand(const TemplateNode& element, const Scope& scope) {
  TemplateNode node{.tag = element.tag, .where = element.where};
  for (const auto& attribute : element.attributes) {
    std::string value = scope.Substitute(attribute.value, attribute.where);
    if (attribute.name == "if" || attribute.name == "unless") {
      // Returns before children are looked at, so what lies inside a skipped element is neither
      // expanded nor checked.
      if (IsTrue(value) != (attribute.name == "if")) return {};
    } else if (!value.empty() || attribute.value.empty()) {
      // An attribute that became empty only through its parameters is dropped: text="$hint" with
      // an empty hint leaves the attribute unset, while a written text="" is kept.
      node.attributes.push_back({attribute.name, std::move(value), attribute.where});
    }
  }

  if (node.tag == "repeat") return ExpandRepeat(element, node, scope);
  if (node.tag == "content") {
    if (!scope.content) throw TemplateError(node.where, "expected <content/> only inside a part");
    // The first content element takes the children away, so a further one in the same part yields
    // nothing.
    return std::exchange(*scope.content, {});
  }

  // Done before the part is looked up, so a style can also supply a part's parameters.
  ApplyStyles(node, scope);
  // Expanded in the scope of the use, so parameters in children written for a part mean those of
  // the surrounding place, not the part's own.
  node.children = ExpandChildren(element, scope);
  std::vector<TemplateNode> result;
  if (const auto part = scope.vocabulary->parts.find(node.tag); part != scope.vocabulary->parts.end()) {
    result.push_back(ExpandPart(*part->second, std::move(node), scope));
  } else {
    result.push_back(node.tag == "include" ? ExpandInclude(std::move(node)) : std::move(node));
  }
  return result;
}

std::vector<TemplateNode> TemplateLibrary::ExpandRepeat(const TemplateNode& element, const TemplateNode& use,
                                                        const Scope& scope) {
  if (!use.Find("count") && !use.Find("each")) throw TemplateError(use.where, "expected count or each");
  std::vector<std::string> values;
  // The words of "each" come first, then the counted numbers: from="3" with count="2" adds "3" and
  // "4".
  for (const auto word : SplitWords(use.Value("each"))) values.emplace_back(word);
  const int first = WholeNumber(use, "from", 0);
  for (int i = 0; i < WholeNumber(use, "count", 0); ++i) values.push_back(std::to_string(first + i));

  std::vector<TemplateNode> result;
  Scope inner = scope;
  for (const std::string& value : values) {
    inner.parameters[std::string(use.Find("as") ? use.Value("as") : "i")] = value;
    std::ranges::move(ExpandChildren(element, inner), std::back_inserter(result));
  }
  return result;
}

TemplateNode TemplateLibrary::ExpandPart(const TemplateNode& part, TemplateNode use, const Scope& scope) {
  if (scope.depth > kDeepestNesting) throw TemplateError(use.where, "expected a part that does not contain itself");
  // Starts without the user's parameters, so a part sees only those it declares. The content
  // pointer leads into use, so children that no content element has taken are still there for
  // Override to append to the root.
  Scope inner{scope.vocabulary, {}, &use.children, scope.depth + 1};
  for (const auto& parameter : part.attributes) {
    if (parameter.name == "name") continue;
    // Taken out of use, so that a parameter does not also end up as an attribute of the root.
    const auto given = Take(use, parameter.name);
    inner.parameters[parameter.name] = given ? given->value : parameter.value;
  }
  TemplateNode root = Single(ExpandChildren(part, inner), part.where);
  Override(root, std::move(use));
  return root;
}

TemplateNode TemplateLibrary::ExpandInclude(TemplateNode use) {
  const auto path = Take(use, "template");
  const std::string file = fmt::format("templates/{}.xml", path ? path->value : "");
  if (std::ranges::count(m_loading, file))
    throw TemplateError(use.where, "expected a file that does not include itself");
  // Load expands the file on its own, so it does not see the parameters, styles or parts of the
  // including file.
  const TemplateNode* included = Load(file);
  if (!included) throw TemplateError(use.where, fmt::format("expected a template, but there is no {}", file));
  TemplateNode root = *included;
  Override(root, std::move(use));
  return root;
}

}  // namespace torqlet
