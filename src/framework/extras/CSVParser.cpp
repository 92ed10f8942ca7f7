#include "framework/extras/CSVParser.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/formats/TextCodecs.h"
#include "framework/resources/ResourcesManager.h"

namespace torqlet {

void CSVParser::LoadFile(std::string_view path) {
  const auto text = ResourcesManager::LoadAsset<const std::string>(AssetBundleType::None, path);
  LoadText(text ? *text : "");
}

void CSVParser::LoadText(std::string_view text) {
  if (text.empty()) return Log::Error("File not found or not readable");
  // Without this, the line break that ends the text would yield an empty last line.
  if (text.ends_with('\n')) text.remove_suffix(1);
  std::string lines = Util::GetUTF8Encoding(text);
  // Otherwise lines ending in "\r\n" would leave a "\r" on their last field.
  std::erase(lines, '\r');
  int lineCount = 0;
  for (const std::string_view line : Split(lines, '\n')) {
    const auto fields = Split(line, ',');
    ParseData(Fields(fields.begin(), fields.end()), lineCount++);
  }
}

void CSVParser::ParseData(Fields inputData, int lineCount) {
  if (lineCount == 0) {
    _Header = std::move(inputData);
  } else if (VarifyKey(inputData.front())) {
    Parse(inputData);
  }
}

}  // namespace torqlet
