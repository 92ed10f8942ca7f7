/*
 * Runs the game as a command-line tool: options are parsed into DriveOptions, the game is started
 * with them, and standard input is answered line by line until it ends. Any standard exception on
 * the way is printed to the error stream and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/drive/game/Commands.h"

int main(int argc, char** argv) try {
  using namespace torqlet;

  // Clears the English default, so that the language comes from the environment.
  DriveOptions options{.language = std::nullopt};
  std::optional<std::filesystem::path> settingsFile, prefsFile;
  std::string now = options.now.ToString();
  CLI::App cli("Runs Torqlet without a window: one command a line in, one line of JSON out.", "torqlet-drive");
  cli.add_option("--data-dir", options.dataDir, "The saved game; a temporary one by default")->type_name("DIR");
  cli.add_option("--settings", settingsFile, "Deployment settings")->type_name("FILE");
  cli.add_option("--prefs", prefsFile, "A JSON object to write into the store first")->type_name("FILE");
  cli.add_option("--assets", options.assets, "Files that replace the built-in ones")->check(CLI::ExistingDirectory);
  cli.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
  cli.add_option("--now", now, "The local time to start at")->capture_default_str();
  // Returns from main by itself on a bad option or a call for help, before any game starts.
  CLI11_PARSE(cli, argc, argv);

  const auto start = DateTime::Parse(now);
  if (!start) throw std::runtime_error("--now: expected YYYY-MM-DD HH:MM:SS");
  options.now = *start;
  options.settings = Settings::Load(settingsFile);
  if (prefsFile) options.prefs = ReadPrefsFile(*prefsFile);

  GameDriver game(options);
  // The flush in std::endl lets a program at the other end of a pipe read each answer before it
  // sends its next command.
  for (std::string line; std::getline(std::cin, line);) std::cout << RunCommand(game, line) << std::endl;
  return 0;
} catch (const std::exception& error) {
  std::cerr << "torqlet-drive: " << error.what() << '\n';
  return 1;
}
