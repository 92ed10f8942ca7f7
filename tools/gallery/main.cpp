#include <fmt/format.h>
#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "tools/gallery/Exhibit.h"

namespace torqlet {
namespace {

bool Matches(std::string_view name, const std::vector<std::string>& patterns) {
  return patterns.empty() || std::ranges::any_of(patterns, [name = std::string(name)](const std::string& pattern) {
           return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
         });
}

/// The problems met on the way.
std::vector<std::string> Photograph(const Exhibit& exhibit, LangType language, const std::filesystem::path& file) try {
  GameDriver game({.language = language});
  exhibit.show(game);
  game.Shot(file);
  return game.Problems();
} catch (const std::exception& error) {
  return {error.what()};
}

}  // namespace
}  // namespace torqlet

int main(int argc, char** argv) {
  using namespace torqlet;

  std::filesystem::path folder = "gallery";
  std::vector<std::string> languages{"ENG"}, patterns;
  CLI::App cli("Writes a picture of every scene and popup of Torqlet.", "torqlet-gallery");
  cli.add_option("--out", folder, "Where the pictures go")->capture_default_str();
  cli.add_option("--lang", languages, "Languages, with commas between them")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->check(CLI::IsMember({"KOR", "ENG", "CHI_S", "CHI_T", "THA", "ESP", "ITA", "GER"}));
  cli.add_option("patterns", patterns, "Only the pictures whose names match, such as 'Shop*'");
  CLI11_PARSE(cli, argc, argv);

  std::filesystem::create_directories(folder);
  bool flawless = true;
  for (const Exhibit& exhibit : Exhibit::All()) {
    if (!Matches(exhibit.name, patterns)) continue;
    for (const std::string& language : languages) {
      const auto file = folder / fmt::format("{}-{}.png", language, exhibit.name);
      const auto problems = Photograph(exhibit, *EnumFromName<LangType>(language), file);
      fmt::print("{}\n", file.string());
      for (const std::string& problem : problems) fmt::print("  {}\n", problem);
      flawless &= problems.empty();
    }
  }
  return flawless ? 0 : 1;
}
