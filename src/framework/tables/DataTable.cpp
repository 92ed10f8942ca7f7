/*
 * Brings table text from the built-in assets or the download cache to InsertData, which the
 * concrete table supplies. Built-in text passes through TableFile, whose line numbers let a fault
 * be logged with its place before the exception goes on to the caller. Downloaded text is JSON and
 * takes a path of its own in LoadFile.
 */
#include "framework/tables/DataTable.h"

#include "engine/core/Assets.h"
#include "engine/core/Crypto.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "framework/GameCipher.h"
#include "framework/formats/TableFile.h"
#include "framework/resources/DownloadCache.h"

namespace torqlet::Velmora {
namespace {

std::optional<std::string> ReadBuiltIn(std::string_view tableName) {
  auto text = Assets::Instance().Read(fmt::format("tables/{}.tsv", tableName));
  if (!text) Problems::Report(fmt::format("Missing table \"{}\"", tableName));
  return text;
}

void LogFault(std::string_view tableName, int line, const std::exception& error) {
  Log::Error("Table {}, line {}: {}", tableName, line, error.what());
}

TableFile Parse(std::string_view tableName, std::string_view text) {
  try {
    return TableFile(text);
  } catch (const TableError& error) {
    LogFault(tableName, error.line, error);
    // Rethrown as it is, so the caller still receives the TableError.
    throw;
  }
}

std::string Decipher(std::string_view base64) {
  const auto cipher = Crypto::FromBase64(base64);
  // Bad base64 and failed decryption both end as an empty text.
  return cipher ? GameCipher().Decrypt(*cipher, Aes::Type::Simple).value_or("") : "";
}

}  // namespace

void DataTable::LoadLocalFile(std::string_view tableName, bool) {
  if (const auto text = ReadBuiltIn(tableName)) Load(tableName, *text);
}

void DataTable::LoadFile(std::string_view tableName, bool useEncrypt) {
  const auto downloaded = DownloadCache::Read(tableName);
  // The built-in table is used only when no copy is stored. A stored copy without a list under the
  // table's name leaves the rows unchanged.
  if (!downloaded) return LoadLocalFile(tableName);
  const JSONObject wrapper(useEncrypt ? Decipher(*downloaded) : *downloaded);
  if (const auto rows = wrapper.GetJSONList(tableName)) InsertData(*rows);
}

void DataTable::LoadText(std::string_view text) {
  Load("text", text);
}

void DataTable::Load(std::string_view tableName, std::string_view text) {
  const TableFile file = Parse(tableName, text);
  try {
    InsertData(file.rows);
  } catch (const std::exception& error) {
    LogFault(tableName, file.lines[std::min(RowCount(), file.lines.size() - 1)], error);
    throw;
  }
}

void DataTableSingle::LoadLocalFile(std::string_view tableName, bool) {
  const auto text = ReadBuiltIn(tableName);
  if (!text) return;
  const TableFile file = Parse(tableName, *text);
  try {
    // Only the first row is used; further ones are ignored.
    InsertData(file.rows.front());
  } catch (const std::exception& error) {
    LogFault(tableName, file.lines.front(), error);
    throw;
  }
}

}  // namespace torqlet::Velmora
