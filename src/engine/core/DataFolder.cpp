/*
 * Finds, creates and locks the folder for saved data, and writes files into place whole. A folder
 * given by path is created, closed to other users, tested for writing and then locked, in that
 * order, and a failure throws a message. Without a path, a fresh temporary folder is used, which
 * takes no lock and is deleted at the end.
 */
#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Runtime.h"

namespace torqlet {
namespace {

namespace fs = std::filesystem;

// A relative path in the variable is ignored, as the XDG rules ask. Without HOME, the path starts
// at the current directory.
fs::path XdgFolder(const char* variable, std::string_view belowHome) {
  const char* base = std::getenv(variable);
  if (base && fs::path(base).is_absolute()) return fs::path(base) / "torqlet";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / belowHome / "torqlet";
}

std::runtime_error Unwritable(const fs::path& folder, int errorNumber) {
  return std::runtime_error(fmt::format("Torqlet cannot save to the folder {} ({}).", folder.native(),
                                        std::generic_category().message(errorNumber)));
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may take only part of the bytes, so the loop goes on with the rest; an interrupted
    // one is simply repeated.
    if (written > 0) bytes.remove_prefix(written);
  }
  // The bytes must reach the disk before the caller renames the file, or a crash could leave the
  // new name on incomplete data.
  return fsync(descriptor) == 0;
}

}  // namespace

DataFolder::DataFolder() : m_temporary(true) {
  // mkdtemp() replaces the six X's in this very string, so the path is taken from it afterwards.
  std::string name = fs::temp_directory_path() / "torqlet-XXXXXX";
  if (!mkdtemp(name.data())) throw Unwritable(name, errno);
  m_path = name;
}

DataFolder::DataFolder(const fs::path& folder) : m_path(fs::absolute(folder)) {
  std::error_code error;
  fs::create_directories(m_path, error);
  if (error) throw Unwritable(m_path, error.value());
  // A folder that everyone shares, such as /tmp, is not ours to close.
  if ((fs::status(m_path).permissions() & fs::perms::sticky_bit) == fs::perms::none) {
    fs::permissions(m_path, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
  }
  if (access(m_path.c_str(), W_OK) != 0) throw Unwritable(m_path, errno);

  // Close-on-exec keeps the lock out of programs started from here, which would otherwise hold it
  // after this one ends.
  m_lock = open((m_path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (m_lock < 0) throw Unwritable(m_path, errno);
  // Only a lock held elsewhere stops the start; a file system that cannot lock does not. The
  // system drops the lock with the process, so a lock file left behind does no harm.
  if (flock(m_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here.
    close(m_lock);
    throw std::runtime_error(fmt::format("Torqlet is already running with the saved data in {}.", m_path.native()));
  }
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  if (m_temporary) fs::remove_all(m_path, ignored);
  if (m_lock >= 0) close(m_lock);
}

DataFolder& DataFolder::Instance() {
  return Runtime::Get<DataFolder>();
}

fs::path DataFolder::DefaultPath() {
  return XdgFolder("XDG_DATA_HOME", ".local/share");
}

fs::path DataFolder::ConfigPath() {
  return XdgFolder("XDG_CONFIG_HOME", ".config");
}

bool WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  // The draft lies beside its target because rename() is atomic only within one file system.
  std::string draft = file.native() + ".XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool written = WriteAll(descriptor, bytes);
  // close() comes first so that it also runs after a failed write, and an error it reports still
  // prevents the rename.
  if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) return true;
  fs::remove(draft, ignored);
  return false;
}

}  // namespace torqlet
