/*
 * Unpacks a whole zip archive from memory through libzip; one unreadable entry rejects all of it.
 */
#include "framework/resources/bundles/Zip.h"

#include <zip.h>

#include <memory>

namespace torqlet {
namespace {

constexpr zip_uint64_t kMaxUnpackedBytes = 256 << 20;

std::unique_ptr<zip_t, void (*)(zip_t*)> Open(std::string_view bytes) {
  // The 0 leaves the buffer with the caller, so the bytes must outlive the archive.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  // Only a successful open takes over the source; otherwise it must be freed here.
  if (!archive) zip_source_free(source);
  return {archive, zip_discard};
}

}  // namespace

std::optional<ZipEntries> Unzip(std::string_view bytes) {
  const auto archive = Open(bytes);
  if (!archive) return std::nullopt;
  ZipEntries entries;
  zip_uint64_t room = kMaxUnpackedBytes;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    zip_stat_t entry;
    // The limit is for all entries together and is tested before memory is taken: after two of 100
    // MiB, 56 MiB remain, and a third such entry fails.
    if (zip_stat_index(archive.get(), index, 0, &entry) != 0 || entry.size > room) return std::nullopt;
    room -= entry.size;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), index, 0), zip_fclose);
    std::string content(entry.size, '\0');
    if (!file || zip_fread(file.get(), content.data(), content.size()) != std::ssize(content)) return std::nullopt;
    entries[entry.name] = std::move(content);
  }
  return entries;
}

}  // namespace torqlet
