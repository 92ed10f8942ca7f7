/*
 * Keeps the values in memory and notes the keys that changed, so that Commit hands only those to
 * the PreferenceFile. Reads see a change at once, whether or not it has been saved. A failed
 * Commit keeps the noted keys, and the next call writes them along with whatever changed since.
 */
#include "engine/core/Preferences.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/PreferenceFile.h"
#include "engine/core/Runtime.h"

namespace torqlet {

Preferences::Preferences() = default;

Preferences::~Preferences() {
  // Handlers go first, so that a failure of this last Commit calls none of them.
  CommitFailed.DisconnectAll();
  // An exception that ends the run has cut a step short, and half a step must not be saved.
  if (std::uncaught_exceptions() == 0) Commit();
}

Preferences& Preferences::Instance() {
  return Runtime::Get<Preferences>();
}

Preferences::Recovery Preferences::Open(const std::filesystem::path& folder) {
  Commit();
  // Closes the old file before the next is opened, since both may be in the same folder.
  m_file.reset();
  m_changedKeys.clear();
  try {
    m_file = std::make_unique<PreferenceFile>(folder, m_values);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(
        fmt::format("Torqlet cannot open the saved game in {} ({}).", folder.native(), error.what()));
  }
  m_recovery = m_file->HowRecovered();
  return m_recovery;
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto entry = m_values.find(key);
  return entry == m_values.end() ? nullptr : &entry->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  // Find gives null for an absent key and get_if passes null on, so an absent key and one of
  // another type both end in the fallback.
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, Value value) {
  if (m_frozenKeys.contains(key)) return;
  // An equal value leaves nothing to commit. The type counts too: int 1 replaces float 1.
  if (const Value* old = Find(key); old && *old == value) return;
  m_changedKeys.emplace(key);
  m_values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
  const auto entry = m_values.find(key);
  if (entry == m_values.end()) return;
  m_changedKeys.emplace(key);
  m_values.erase(entry);
}

void Preferences::DeleteAll() {
  // The keys are noted before the values go, because Write deletes a row when its key is noted but
  // has no value.
  for (const auto& [key, value] : m_values) m_changedKeys.insert(key);
  m_values.clear();
}

bool Preferences::Commit() {
  try {
    if (m_file && !m_changedKeys.empty()) m_file->Write(m_changedKeys, m_values);
  } catch (const std::runtime_error& error) {
    // The exchange yields the earlier state, so only the first failure in a row logs and emits.
    if (!std::exchange(m_failing, true)) {
      Log::Error("The game cannot be saved: {}", error.what());
      CommitFailed.Emit();
    }
    return false;
  }
  m_changedKeys.clear();
  m_failing = false;
  return true;
}

}  // namespace torqlet
