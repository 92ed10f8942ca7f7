/*
 * Copies one sprite element into a fresh SVG document and returns it as text. Compose walks the
 * sprite with CopyAttributes and CopyChildren; a reference met on the way goes to Import, which
 * copies its target into the document's defs and hands back the new id. Variables are settled
 * during the same walk: Declare layers an element's own over the inherited ones, and Substitute
 * puts values in place of names before references are looked for.
 */
#include "engine/draw/SvgComposer.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "engine/core/Problems.h"
#include "engine/core/Strings.h"

namespace torqlet {
namespace {

/// Ends variables that are defined by each other.
constexpr int kMostSubstitutions = 256;

pugi::xml_node FileRoot(pugi::xml_node node) {
  return node.root().child("svg");
}

// A plain == on name() would compare pointers; the string_view makes it compare characters.
bool IsNamed(pugi::xml_node node, std::string_view name) {
  return node.name() == name;
}

// Starts inside a bracket that is already open, hence depth 1. In "var(--a, var(--b))" from 6, the
// inner pair raises the depth to 2 and back, so 17 is returned. An unclosed bracket gives npos.
size_t ClosingBracket(std::string_view text, size_t from) {
  for (int depth = 1; from < text.size(); ++from) {
    depth += (text[from] == '(') - (text[from] == ')');
    if (depth == 0) return from;
  }
  return std::string_view::npos;
}

// Drops the declarations of variables, since the copy holds their values: "--a:red;fill:var(--a)"
// becomes "fill:var(--a);".
std::string WithoutVariables(std::string_view style) {
  std::string rest;
  for (const std::string_view declaration : Split(style, ';')) {
    if (!Trim(declaration).empty() && !Trim(declaration).starts_with("--")) rest.append(declaration).push_back(';');
  }
  return rest;
}

// merge leaves names that are already present alone, so the order sets the rank: the caller's
// variables, then the element's, then its file root's.
StyleVariables WithDefaultsOf(pugi::xml_node element, StyleVariables variables) {
  variables.merge(ReadStyleVariables(element.attribute("style").value()));
  variables.merge(ReadStyleVariables(FileRoot(element).attribute("style").value()));
  return variables;
}

}  // namespace

pugi::xml_node FindById(pugi::xml_node root, std::string_view id) {
  return root.find_node([id](pugi::xml_node node) { return node.attribute("id").value() == id; });
}

// A parent is entered before its children and emplace ignores an id it already has, so the first
// in document order stays. The keys are views into the document's own text.
void IdIndex::Add(const pugi::xml_document& document) {
  auto& ids = m_byDocument[document.internal_object()];
  const auto add = [&](pugi::xml_node node, const auto& self) -> void {
    for (const pugi::xml_node child : node.children()) {
      if (const pugi::xml_attribute id = child.attribute("id")) ids.emplace(id.value(), child);
      self(child, self);
    }
  };
  add(document, add);
}

// Only a document that was never added is searched node by node. In an added one, an id missing
// from the index gives an empty node at once.
pugi::xml_node IdIndex::Find(pugi::xml_node node, std::string_view id) const {
  const auto document = m_byDocument.find(node.root().internal_object());
  if (document == m_byDocument.end()) return FindById(node.root(), id);
  const auto found = document->second.find(id);
  return found == document->second.end() ? pugi::xml_node() : found->second;
}

std::string SvgComposer::Compose(std::string_view name, pugi::xml_node sprite, const Lookup& shared,
                                 const IdIndex& ids) {
  pugi::xml_document document;
  pugi::xml_node svg = document.append_child("svg");
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("viewBox") = sprite.attribute("viewBox").value();
  svg.append_attribute("preserveAspectRatio") = "none";

  SvgComposer composer(name, sprite, shared, ids);
  // Must be set before anything is copied, as Import and CopyStyleSheets append to it.
  composer.m_defs = svg.append_child("defs");
  const StyleVariables variables = WithDefaultsOf(sprite, {});
  const pugi::xml_node root = FileRoot(sprite);
  composer.CopyStyleSheets(root, variables);

  pugi::xml_node content = svg.append_child("g");
  composer.CopyAttributes(root, content, variables);
  // A symbol gets a second group inside the root's, so that it still inherits what its file's root
  // sets.
  if (sprite != root) {
    content = content.append_child("g");
    composer.CopyAttributes(sprite, content, variables);
  }
  composer.CopyChildren(sprite, content, variables);

  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return std::move(text).str();
}

void SvgComposer::CopyAttributes(pugi::xml_node from, pugi::xml_node to, const StyleVariables& variables) {
  for (const pugi::xml_attribute attribute : from.attributes()) {
    std::string_view name = attribute.name();
    if (name == "xlink:href") name = "href";
    // Ids are dropped because one element may be copied several times; Import gives its copies
    // their new ones.
    if (name == "id" || name.starts_with("xmlns") || name.find(':') != std::string_view::npos) continue;

    std::string value =
        Substitute(name == "style" ? WithoutVariables(attribute.value()) : attribute.value(), variables);
    if (name == "href" && value.starts_with('#')) {
      value = '#' + Import(std::string_view(value).substr(1), from, variables);
    } else {
      value = ImportUrls(std::move(value), from, variables);
    }
    // data() ends in a zero here: the view covers either the whole attribute name or the literal
    // "href".
    to.append_attribute(name.data()) = value.c_str();
  }
}

void SvgComposer::CopyChildren(pugi::xml_node from, pugi::xml_node to, const StyleVariables& variables) {
  for (const pugi::xml_node child : from.children()) {
    // Definitions come in through Import when something refers to them, and style sheets through
    // CopyStyleSheets. Text and comments are not elements, so they are left out.
    if (child.type() != pugi::node_element || IsNamed(child, "defs") || IsNamed(child, "style")) continue;
    // Comes before the attributes, so that an element's own variables hold for itself too.
    const StyleVariables inner = Declare(child, variables);
    const pugi::xml_node copy = to.append_child(child.name());
    CopyAttributes(child, copy, inner);
    CopyChildren(child, copy, inner);
  }
}

void SvgComposer::CopyStyleSheets(pugi::xml_node fileRoot, const StyleVariables& variables) {
  // The file is marked before its sheets are read, because a url in them can lead through Import
  // back to here. The variables of the first call are the ones its sheets get.
  if (!m_styledFiles.insert(fileRoot).second) return;
  for (const pugi::xml_node parent : {fileRoot, fileRoot.child("defs")}) {
    for (const pugi::xml_node sheet : parent.children("style")) {
      const std::string rules = ImportUrls(Substitute(sheet.text().get(), variables), sheet, variables);
      m_defs.append_child("style").text() = rules.c_str();
    }
  }
}

// Looks in the referrer's own file first, then among the shared elements, then in the files being
// copied, the latest first.
std::string SvgComposer::Import(std::string_view id, pugi::xml_node referrer, StyleVariables variables) {
  pugi::xml_node source = m_ids.Find(referrer, id);
  if (!source) source = m_shared(id);
  for (auto user = m_users.rbegin(); !source && user != m_users.rend(); ++user) source = m_ids.Find(*user, id);
  if (!source) {
    Problems::Report(fmt::format("The sprite {} refers to the unknown element #{}", m_name, id));
    return "missing";
  }

  variables = WithDefaultsOf(source, std::move(variables));
  // Variables and users belong to the key, as either can change what the copy looks like. The
  // entry exists before the copying starts, so a reference back with the same key gets its id
  // instead of another copy. Ids run i0, i1 and so on.
  const auto [entry, isNew] =
      m_imported.try_emplace({source, variables, m_users}, fmt::format("i{}", m_imported.size()));
  if (isNew) {
    CopyStyleSheets(FileRoot(source), variables);
    pugi::xml_node copy = m_defs.append_child(source == FileRoot(source) ? "symbol" : source.name());
    copy.append_attribute("id") = entry->second.c_str();
    // Only the call that pushed the file pops it, so nested imports leave the list as they found
    // it.
    const bool entersFile = std::ranges::find(m_users, source.root()) == m_users.end();
    if (entersFile) m_users.push_back(source.root());
    CopyAttributes(source, copy, variables);
    CopyChildren(source, copy, variables);
    if (entersFile) m_users.pop_back();
  }
  return entry->second;
}

// "url(#glow)" becomes "url(#i0)" if it is the first import. The search goes on from the new id,
// so an id is not imported again.
std::string SvgComposer::ImportUrls(std::string text, pugi::xml_node referrer, const StyleVariables& variables) {
  constexpr std::string_view kOpening = "url(#";
  for (size_t at = text.find(kOpening); at != std::string::npos; at = text.find(kOpening, at)) {
    at += kOpening.size();
    const size_t length = text.find(')', at) - at;
    text.replace(at, length, Import(text.substr(at, length), referrer, variables));
  }
  return text;
}

// Each pass replaces the first var() and searches from the start again, so values that name
// further variables are resolved as well. The caller's variables win over the palette, and the
// palette over the fallback after the comma: "var(--a, red)" gives "red" only if neither knows a.
std::string SvgComposer::Substitute(std::string text, const StyleVariables& variables) const {
  constexpr std::string_view kOpening = "var(--";
  const StyleVariables& palette = Palette::Instance().Variables();
  for (int count = 0; count < kMostSubstitutions; ++count) {
    const size_t start = text.find(kOpening);
    const size_t end = start == std::string::npos ? start : ClosingBracket(text, start + kOpening.size());
    if (end == std::string::npos) break;

    const std::string inside = text.substr(start + kOpening.size(), end - start - kOpening.size());
    const size_t comma = inside.find(',');
    const std::string_view name = Trim(std::string_view(inside).substr(0, comma));
    std::string value = "magenta";
    if (const auto own = variables.find(name); own != variables.end()) {
      value = own->second;
    } else if (const auto named = palette.find(name); named != palette.end()) {
      value = named->second;
    } else if (comma != std::string::npos) {
      value = Trim(std::string_view(inside).substr(comma + 1));
    } else {
      Problems::Report(fmt::format("The sprite {} uses the unknown variable --{}", m_name, name));
    }
    text.replace(start, end + 1 - start, value);
  }
  return text;
}

StyleVariables SvgComposer::Declare(pugi::xml_node element, StyleVariables variables) const {
  StyleVariables declared = ReadStyleVariables(element.attribute("style").value());
  // Values are resolved against the inherited variables alone, so "--a:var(--a)" takes the outer a
  // instead of going round in a circle.
  for (auto& [name, value] : declared) value = Substitute(value, variables);
  declared.merge(variables);
  return declared;
}

}  // namespace torqlet
