/*
 * Reads, writes and lists files under two roots, the data folder and the asset folder. Members
 * that take a relative path pass it through isSafeRelative before joining it to a root, while the
 * static readFile and writeFileAtomic take their path as given. A write fills a temporary file and
 * renames it over the target, so a reader finds either the old content or the new. Failed reads
 * and writes come back as an empty optional or false, with a reason when the caller passes why.
 */
#include "Files.h"
#include "host/Environment.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zk {

namespace fs = std::filesystem;

namespace {

// The XDG rules ignore a relative path in these variables.
std::string xdgDir(const char* variable, const char* homeFallback) {
  std::string dir = envOr(variable);
  if (!dir.empty() && dir.front() == '/') return dir;
  std::string home = envOr("HOME");
  // With no HOME either, the folder is placed under the working directory.
  if (home.empty()) home = ".";
  return home + "/" + homeFallback;
}

bool writeAll(int fd, const std::string& content) {
  const char* data = content.data();
  std::size_t left = content.size();
  // write may take fewer bytes than asked, so the loop goes on from where it stopped; a call
  // interrupted by a signal is simply repeated.
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// What the process's umask leaves of 0666; Linux reports the umask without changing it.
mode_t newFileMode() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("Umask:", 0) == 0) {
      // The number after the six-character label is octal: a umask of 0022 leaves 0666 & ~0022 =
      // 0644.
      return static_cast<mode_t>(0666 & ~std::strtoul(line.c_str() + 6, nullptr, 8));
    }
  }
  // Used where /proc is absent or has no Umask line.
  return 0644;
}

// When this program started; temporary files older than that were left by an earlier run.
const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

// Temporary files of ours beside the target ("<name>.zk-tmp.XXXXXX") that an earlier run
// left behind when it was killed during a write.
void removeStaleTemporaries(const fs::path& target) {
  const std::string prefix = target.filename().string() + Files::kTempMarker;
  std::error_code ec;
  const fs::path parent = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code fileEc;
    // The name must be the prefix plus exactly the six characters mkstemp fills in, so for
    // "a.json" a match is "a.json.zk-tmp.Xy12Zw". Files written since this process started are
    // kept, as they may belong to a write still under way. A file whose type or time cannot be
    // read is skipped too.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0 ||
        !it->is_regular_file(fileEc) || it->last_write_time(fileEc) >= kProcessStart || fileEc) {
      continue;
    }
    fs::remove(it->path(), fileEc);
  }
}

}  // namespace

Files::Files(std::string dataDir, std::string assetDir)
    : dataDir_(std::move(dataDir)), assetDir_(std::move(assetDir)) {}

Files Files::fromEnvironment() {
  const std::string home = envOr("ZELKARO_HOME");
  std::string data =
      home.empty() ? xdgDir("XDG_DATA_HOME", ".local/share") + "/zelkaro" : home + "/data";
  std::string assets = envOr("ZELKARO_ASSETS");
  if (assets.empty()) assets = ZK_ASSET_DIR;
  return Files(std::move(data), std::move(assets));
}

bool Files::isSafeRelative(const std::string& relPath) {
  if (relPath.empty() || relPath.front() == '/') return false;
  // A NUL would end the path early in the system calls, so what was checked would differ from what
  // is opened.
  if (relPath.find('\0') != std::string::npos || relPath.find('\\') != std::string::npos)
    return false;
  std::size_t start = 0;
  // Compares each piece between slashes as a whole: "a/../b" is refused at its second piece, while
  // "..b" is an ordinary name. The last piece ends at size(), which sets start to size() + 1 and
  // ends the loop.
  while (start <= relPath.size()) {
    const std::size_t end = std::min(relPath.find('/', start), relPath.size());
    if (relPath.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

bool Files::exists(const std::string& relPath) const {
  std::error_code ec;
  return isSafeRelative(relPath) && fs::is_regular_file(fs::path(dataDir_) / relPath, ec);
}

std::optional<std::string> Files::read(const std::string& relPath) const {
  if (!isSafeRelative(relPath)) return std::nullopt;
  return readFile((fs::path(dataDir_) / relPath).string());
}

bool Files::write(const std::string& relPath, const std::string& content) const {
  if (!isSafeRelative(relPath)) return false;
  const fs::path target = fs::path(dataDir_) / relPath;
  std::error_code ec;
  // The error is not looked at here: if the folder is still missing, creating the temporary file
  // in writeFileAtomic fails and reports it.
  fs::create_directories(target.parent_path(), ec);
  return writeFileAtomic(target.string(), content);
}

bool Files::remove(const std::string& relPath) const {
  if (!isSafeRelative(relPath)) return false;
  std::error_code ec;
  // Also false when there was no such file.
  return fs::remove(fs::path(dataDir_) / relPath, ec);
}

std::string Files::missingAssets() const {
  std::error_code ec;
  for (const char* folder : {"BoardXML", "lang"}) {
    if (!fs::is_directory(fs::path(assetDir_) / folder, ec)) {
      return "the game's files are not in " + assetDir_ + " (no " + folder +
             " folder there; ZELKARO_ASSETS names another folder)";
    }
  }
  return "";
}

bool Files::resourceExists(const std::string& relPath) const {
  std::error_code ec;
  return isSafeRelative(relPath) && fs::is_regular_file(fs::path(assetDir_) / relPath, ec);
}

std::optional<std::string> Files::readResource(const std::string& relPath, std::size_t limit,
                                               std::string* why) const {
  if (!isSafeRelative(relPath)) {
    if (why != nullptr) *why = "not a plain resource path";
    return std::nullopt;
  }
  return readFile((fs::path(assetDir_) / relPath).string(), limit, why);
}

std::vector<std::string> Files::listResources(const std::string& relFolder) const {
  std::vector<std::string> names;
  if (!isSafeRelative(relFolder)) return names;
  std::error_code ec;
  // A folder that is missing or cannot be opened gives an empty list.
  for (fs::directory_iterator it(fs::path(assetDir_) / relFolder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const fs::path& path = it->path();
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc) || path.filename().string().front() == '.') continue;
    names.push_back(path.stem().string());
  }
  // Dropping the extension can make names equal, as with "a.xml" and "a.txt". unique removes only
  // neighbours, so the sort must come first.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool Files::writeFileAtomic(const std::string& path, const std::string& content, std::string* why) {
  const auto fail = [why](const std::string& reason) {
    if (why != nullptr) *why = reason;
    return false;
  };
  std::error_code ec;
  // A symlinked file is written where it points, so the link stays as the user made it.
  fs::path target = path;
  if (fs::is_symlink(target, ec)) {
    const fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = resolved;
  }
  const fs::path parent = target.parent_path();
  // The temporary file sits in the target's own folder because rename cannot cross file systems.
  // mkstemp overwrites the six X characters in temp with the name it chose.
  std::string temp = (parent / (target.filename().string() + kTempMarker + "XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail(std::strerror(errno));
  // A rewritten file keeps its mode; a new one gets what the user's umask gives.
  struct stat old {};
  // mkstemp creates the file readable by its owner alone, so the mode must be set explicitly. The
  // mask 07777 drops the file type bits that st_mode also carries.
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? old.st_mode & 07777 : newFileMode();
  // The content is flushed before the rename; otherwise a crash could leave the target's name on a
  // file whose data never reached the disk.
  const bool written = ::fchmod(fd, mode) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
  // Saved now because close and unlink may change errno.
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int failure = written && closed ? errno : writeErrno;
    ::unlink(temp.c_str());
    return fail(std::strerror(failure));
  }
  // Make the rename itself durable.
  const int dirFd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY);
  // The target is already replaced at this point, so failing to open the folder does not fail the
  // write.
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  removeStaleTemporaries(target);
  return true;
}

std::optional<std::string> Files::readFile(const std::string& path, std::size_t limit,
                                           std::string* why) {
  const auto fail = [why](std::string reason) -> std::optional<std::string> {
    if (why != nullptr) *why = std::move(reason);
    return std::nullopt;
  };
  std::error_code ec;
  if (!fs::is_regular_file(path, ec))
    return fail(fs::exists(path, ec) ? "not a file" : "not found");
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return fail("cannot be read (" + ec.message() + ")");
  // Checked before the reserve below, so a huge file never causes a huge allocation.
  if (size > limit) return fail("larger than " + sizeText(limit));
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be read");
  // Read in chunks and stop past the limit: a file that grew since its size was taken is
  // still refused without reading all of it.
  std::string content;
  content.reserve(static_cast<std::size_t>(size));
  char chunk[1 << 16];
  // Reads 65536 bytes at a time, so content passes the limit by at most one chunk before the loop
  // stops.
  while (in && content.size() <= limit) {
    in.read(chunk, sizeof chunk);
    content.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  // The last short read sets the eof and fail bits, which is the normal end; only the bad bit
  // means a read error.
  if (in.bad()) return fail("cannot be read");
  if (content.size() > limit) return fail("larger than " + sizeText(limit));
  return content;
}

std::string Files::sizeText(std::size_t bytes) {
  constexpr std::size_t kMegabyte = std::size_t{1} << 20;
  // Only whole megabytes are shortened: 1048576 gives "1 MB", 1572864 gives "1572864 bytes".
  if (bytes >= kMegabyte && bytes % kMegabyte == 0)
    return std::to_string(bytes / kMegabyte) + " MB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace zk
