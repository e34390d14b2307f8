#include "Files.h"
#include "host/Environment.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zk {

namespace fs = std::filesystem;

namespace {

// The XDG rules ignore a relative path in these variables.
std::string xdgDir(const char* variable, const char* homeFallback) {
  std::string dir = envOr(variable);
  if (!dir.empty() && dir.front() == '/') return dir;
  std::string home = envOr("HOME");
  if (home.empty()) home = ".";
  return home + "/" + homeFallback;
}

bool writeAll(int fd, const std::string& content) {
  const char* data = content.data();
  std::size_t left = content.size();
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
  if (relPath.find('\0') != std::string::npos || relPath.find('\\') != std::string::npos)
    return false;
  std::size_t start = 0;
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
  fs::create_directories(target.parent_path(), ec);
  return writeFileAtomic(target.string(), content);
}

bool Files::remove(const std::string& relPath) const {
  if (!isSafeRelative(relPath)) return false;
  std::error_code ec;
  return fs::remove(fs::path(dataDir_) / relPath, ec);
}

bool Files::resourceExists(const std::string& relPath) const {
  std::error_code ec;
  return isSafeRelative(relPath) && fs::is_regular_file(fs::path(assetDir_) / relPath, ec);
}

std::optional<std::string> Files::readResource(const std::string& relPath) const {
  if (!isSafeRelative(relPath)) return std::nullopt;
  return readFile((fs::path(assetDir_) / relPath).string());
}

std::vector<std::string> Files::listResources(const std::string& relFolder) const {
  std::vector<std::string> names;
  if (!isSafeRelative(relFolder)) return names;
  std::error_code ec;
  for (fs::directory_iterator it(fs::path(assetDir_) / relFolder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const fs::path& path = it->path();
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc) || path.filename().string().front() == '.') continue;
    names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

bool Files::writeFileAtomic(const std::string& path, const std::string& content) {
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  const bool written = writeAll(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const fs::path parent = fs::path(path).parent_path();
  const int dirFd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

std::optional<std::string> Files::readFile(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

}  // namespace zk
