#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace zk::fuzz {

// A folder of this process for the files a target writes, in memory where the system has
// such a place: each input is written and read several times, and writes end in fsync.
inline std::filesystem::path scratchFolder(const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path base =
      fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  return base / ("zk-fuzz-" + name + "-" + std::to_string(::getpid()));
}

}  // namespace zk::fuzz
