/*
 * Turns the command line into a running game: the options are parsed, the runtime services are
 * installed one after another, then the game is launched and its window loop runs until it ends.
 * An exception on the way is printed to the error stream and becomes exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "Launch.h"
#include "engine/audio/Speaker.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Runtime.h"
#include "engine/draw/Window.h"
#include "engine/loop/RunInWindow.h"
#include "engine/platform/DesktopDevice.h"
#include "framework/Config.h"

int main(int argc, char** argv) try {
  using namespace torqlet;

  // Left empty unless its option is given, so an absent --data-dir can be told from a given one
  // and falls back to DataFolder::DefaultPath().
  std::optional<std::filesystem::path> dataDir, settingsFile;
  bool fullscreen = false;
  CLI::App cli("Torqlet: merge cars, send them round the track and race your friends.", "torqlet");
  cli.set_version_flag("--version", "Torqlet " + std::string(Config::CURRENT_GAME_VERSION));
  cli.add_flag("--fullscreen", fullscreen, "Start in full screen; Alt+Enter switches");
  cli.add_option("--data-dir", dataDir, "Keep the saved game in this folder")->type_name("DIR");
  cli.add_option("--settings", settingsFile, "Read the deployment settings from this file")->type_name("FILE");
  // Returns from main by itself for --help, --version or a bad option, before a window or the data
  // folder is opened.
  CLI11_PARSE(cli, argc, argv);

  Runtime runtime;
  Settings settings = Settings::Load(settingsFile);
  Runtime::Install(std::make_unique<DataFolder>(dataDir ? *dataDir : DataFolder::DefaultPath()));
  Window& window = Runtime::Install(std::make_unique<Window>(Window::OnDesktop{"Torqlet", "app_icon", fullscreen}));
  Runtime::Install<Device>(std::make_unique<DesktopDevice>());
  Speaker::OpenSoundCard();
  LaunchGame(std::move(settings));
  RunInWindow(window);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "torqlet: " << error.what() << '\n';
  return 1;
}
