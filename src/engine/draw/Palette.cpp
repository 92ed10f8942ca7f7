/*
 * Reads `--name: value` declarations from the style attribute of the palette's root element when
 * the palette is made, and answers colour lookups from that map.
 */
#include "engine/draw/Palette.h"

#include <pugixml.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Problems.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

namespace torqlet {

StyleVariables ReadStyleVariables(std::string_view style) {
  StyleVariables variables;
  for (std::string_view declaration : Split(style, ';')) {
    declaration = Trim(declaration);
    const size_t colon = declaration.find(':');
    if (!declaration.starts_with("--") || colon == std::string_view::npos) continue;
    // In "--ink: x" the colon is at 5, so the name is the 3 characters from 2. A later declaration
    // of the same name wins.
    variables[std::string(Trim(declaration.substr(2, colon - 2)))] = Trim(declaration.substr(colon + 1));
  }
  return variables;
}

Palette::Palette() {
  pugi::xml_document document;
  // A missing file is parsed as empty text, which pugixml refuses, so it ends in the same report.
  if (!document.load_string(Assets::Instance().Read("art/parts/palette.svg").value_or("").c_str())) {
    Problems::Report("The palette art/parts/palette.svg cannot be read");
  }
  m_variables = ReadStyleVariables(document.document_element().attribute("style").value());
  m_ink = Color::FromHex(m_variables["ink"]).value_or(kBlack);
}

const Palette& Palette::Instance() {
  return Runtime::Get<Palette>();
}

std::optional<Color> ColorNamed(std::string_view name) {
  const StyleVariables& variables = Palette::Instance().Variables();
  const auto found = variables.find(name);
  return found == variables.end() ? std::nullopt : Color::FromHex(found->second);
}

}  // namespace torqlet
