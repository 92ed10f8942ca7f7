#include <fmt/format.h>
#include <fnmatch.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <set>
#include <span>

#include "tools/gallery/Exhibit.h"
#include "tools/gallery/Layout.h"
#include "tools/gallery/Wording.h"

namespace torqlet {
namespace {

bool Matches(std::string_view name, const std::vector<std::string>& patterns) {
  return patterns.empty() || std::ranges::any_of(patterns, [name = std::string(name)](const std::string& pattern) {
           return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
         });
}

/// The name under which --lang asks for the test language.
constexpr std::string_view kTestLanguage = "TEST";

/// The problems met on the way. Without a language, in the test language.
std::vector<std::string> Photograph(const Exhibit& exhibit, std::optional<LangType> language,
                                    const std::filesystem::path& file) try {
  GameDriver game({.language = language.value_or(LangType::ENG), .testLanguage = !language});
  // What shows only for a while, a toast or a counter on its way, is read after every step.
  std::set<std::string> passing;
  if (!language) {
    game.afterStep = [&] { std::ranges::move(UnmarkedLabels(exhibit.name), std::inserter(passing, passing.end())); };
  }
  exhibit.show(game);
  game.afterStep = nullptr;
  game.Shot(file);
  auto problems = game.Problems();
  std::ranges::move(language ? WordingProblems(*language) : UnmarkedText(exhibit.name), std::back_inserter(problems));
  for (const std::string& problem : passing) {
    if (std::ranges::find(problems, problem) == problems.end()) problems.push_back(problem + ", for a while");
  }
  std::ranges::move(NamelessRewards(), std::back_inserter(problems));
  std::ranges::move(LayoutProblems(), std::back_inserter(problems));
  return problems;
} catch (const std::exception& error) {
  return {error.what()};
}

struct Picture {
  const Exhibit* exhibit;
  std::optional<LangType> language;
  std::filesystem::path file;
};

/// Whether all came out without problems.
bool PhotographAll(std::span<const Picture> pictures) {
  bool flawless = true;
  for (const Picture& picture : pictures) {
    const auto problems = Photograph(*picture.exhibit, picture.language, picture.file);
    fmt::print("{}\n", picture.file.string());
    for (const std::string& problem : problems) fmt::print("  {}\n", problem);
    flawless &= problems.empty();
  }
  std::fflush(stdout);
  return flawless;
}

/// SDL's offscreen driver corrupts its memory after about a thousand windows in one process, and every picture opens
/// one, so the pictures are taken in batches, each by a process of its own.
bool PhotographInBatches(std::span<const Picture> pictures) {
  constexpr size_t kBatch = 200;
  bool flawless = true;
  for (size_t first = 0; first < pictures.size(); first += kBatch) {
    const auto batch = pictures.subspan(first, std::min(kBatch, pictures.size() - first));
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) _exit(PhotographAll(batch) ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
      flawless &= PhotographAll(batch);
      continue;
    }
    if (!WIFEXITED(status)) fmt::print("  The pictures from {} on ended early\n", batch.front().file.string());
    flawless &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return flawless;
}

}  // namespace
}  // namespace torqlet

int main(int argc, char** argv) {
  using namespace torqlet;

  std::filesystem::path folder = "gallery";
  std::vector<std::string> languages{"ENG"}, patterns;
  CLI::App cli("Writes a picture of every scene and popup of Torqlet.", "torqlet-gallery");
  cli.add_option("--out", folder, "Where the pictures go")->capture_default_str();
  cli.add_option("--lang", languages, "Languages, with commas between them; TEST is the test language")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->check(CLI::IsMember({"KOR", "ENG", "CHI_S", "CHI_T", "THA", "ESP", "ITA", "GER", "TEST"}));
  cli.add_option("patterns", patterns, "Only the pictures whose names match, such as 'Shop*'");
  CLI11_PARSE(cli, argc, argv);

  std::filesystem::create_directories(folder);
  const std::vector<Exhibit> exhibits = Exhibit::All();
  std::vector<Picture> pictures;
  for (const Exhibit& exhibit : exhibits) {
    if (!Matches(exhibit.name, patterns)) continue;
    for (const std::string& language : languages) {
      pictures.push_back({&exhibit, language == kTestLanguage ? std::nullopt : EnumFromName<LangType>(language),
                          folder / fmt::format("{}-{}.png", language, exhibit.name)});
    }
  }
  return PhotographInBatches(pictures) ? 0 : 1;
}
