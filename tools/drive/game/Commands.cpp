/*
 * Carries out text commands on a running game and answers in JSON. RunCommand wraps the line in
 * Operands, and Execute takes the command word from it, then the arguments in the order they are
 * written. Queries return their value at once, while actions run on the driver and share an empty
 * answer. Errors along the way are exceptions, which RunCommand turns into an answer with ok set
 * to false. ReadPrefsFile stands apart and throws its errors to the caller.
 */
#include "tools/drive/game/Commands.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Label.h"
#include "tools/drive/game/FullestScreen.h"

namespace torqlet {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a command's name.
class Operands {
 public:
  // Holds a view, so the command line has to outlive the operands and the words taken from them.
  explicit Operands(std::string_view text) : m_rest(Trim(text)) {}

  std::string_view Word() {
    const auto word = m_rest.substr(0, m_rest.find(' '));
    if (word.empty()) throw DriveError("an argument is missing");
    m_rest = Trim(m_rest.substr(word.size()));
    return word;
  }

  double Seconds() {
    constexpr double kLongest = 1e10;
    const auto seconds = ParseNumber<double>(Word());
    // Written as a negated range because NaN fails both comparisons and is refused that way too.
    if (!seconds || !(*seconds >= 0 && *seconds <= kLongest)) throw DriveError("expected a number of seconds");
    return *seconds;
  }

  // Takes the remaining text with its inner spaces, as texts and file names may have them. When
  // nothing is left, Word is called for its error.
  std::string_view Rest() { return m_rest.empty() ? Word() : m_rest; }

 private:
  std::string_view m_rest;
};

/// Rectangles are x, y, width and height in the pixels of a screenshot.
Json Describe(const SceneObject& object) {
  // Design pixels start at the centre with y up, a screenshot at the top left with y down. On a
  // screen 1000 wide and 600 high, a left edge of -400 becomes 100 and a top edge of 250 becomes
  // 50.
  const Rect bounds = Driver::Bounds(object);
  Json node{{"name", object.name},
            {"components", Json::array()},
            {"rect",
             {std::lround(bounds.min.x + kScreenSize.x / 2), std::lround(kScreenSize.y / 2 - bounds.max.y),
              std::lround(bounds.Size().x), std::lround(bounds.Size().y)}}};
  for (const auto& component : object.Components()) node["components"].push_back(component->Class().Name());
  if (const auto* label = object.Get<Label>()) node["text"] = label->Text();
  for (const SceneObject* child : object.Children()) {
    // The list comes into being with the first active child, so a node without one has no children
    // entry.
    if (child->IsActive()) node["children"].push_back(Describe(*child));
  }
  return node;
}

Json State(const GameDriver& game) {
  const auto alert = game.Alert();
  return {{"scene", game.SceneName()},
          {"popups", game.Popups()},
          {"busy", game.IsBusy()},
          {"alert", alert ? Json(*alert) : Json()},
          {"problems", game.Problems()}};
}

Json Pref(std::string_view key) {
  const Preferences::Value* value = Preferences::Instance().Find(key);
  // A missing key gives null, which tells it apart from a stored 0 or an empty text.
  return value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

Json Execute(GameDriver& game, Operands operands) {
  const auto command = operands.Word();
  if (command == "state") return State(game);
  if (command == "text") return {{"value", game.Text(operands.Word())}};
  if (command == "pref") return {{"value", Pref(operands.Word())}};
  if (command == "tree") return {{"value", Describe(Stage::Instance().Root())}};

  if (command == "wait") {
    game.Wait(operands.Seconds());
  } else if (command == "tap") {
    game.Tap(operands.Word());
  } else if (command == "hold") {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated and each call takes the next word.
    const auto selector = operands.Word();
    game.Hold(selector, operands.Seconds());
  } else if (command == "drag") {
    const auto from = operands.Word();
    game.Drag(from, operands.Word());
  } else if (command == "reveal") {
    game.Reveal(operands.Word());
  } else if (command == "type") {
    game.Type(operands.Rest());
  } else if (command == "back") {
    game.Back();
  } else if (command == "away") {
    game.Away(operands.Seconds());
  } else if (command == "shot") {
    game.Shot(operands.Rest());
  } else if (command == "garage") {
    game.SkipToGarage();
  } else if (command == "midgame") {
    game.SkipToMidGame();
  } else if (command == "fullest") {
    SkipToFullestScreen(game);
  } else {
    throw DriveError(fmt::format("there is no command {}", command));
  }
  return Json::object();
}

}  // namespace

std::string RunCommand(GameDriver& game, std::string_view line) {
  Json answer{{"ok", true}};
  try {
    // Operands and Execute both work inside the try block, so an empty line or a bad number
    // becomes an answer as well.
    answer.update(Execute(game, Operands(line)));
  } catch (const std::exception& error) {
    // Replaces the whole answer, so ok is not left at true.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // An indent of -1 keeps the answer on one line, and bytes that are not valid UTF-8 are replaced
  // where dump would otherwise throw.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Preferences::Values ReadPrefsFile(const std::filesystem::path& file) {
  // With exceptions off, a missing file, broken JSON and a top level that is no object all end in
  // the error below.
  const Json object = Json::parse(ReadFile(file).value_or(""), nullptr, false);
  if (!object.is_object()) throw std::runtime_error(fmt::format("{}: expected a JSON object", file.string()));
  Preferences::Values values;
  for (const auto& [key, value] : object.items()) {
    // Has to come before is_number, which also holds for integers: 3 is kept as an int and 3.0 as
    // a float. True, false, null, lists and objects are refused.
    if (value.is_number_integer()) {
      values[key] = value.get<int>();
    } else if (value.is_number()) {
      values[key] = value.get<float>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      throw std::runtime_error(fmt::format("{}: {}: expected a number or a text", file.string(), key));
    }
  }
  return values;
}

}  // namespace torqlet
