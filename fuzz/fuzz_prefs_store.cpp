// The preference store's whole path on any file: load (a damaged file set aside), sets held
// and written once, and a second load. It must never crash, never lose the bytes of a file it
// refused, and read back what it wrote.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScratchFolder.h"
#include "host/Log.h"
#include "host/Preferences.h"

namespace {

namespace fs = std::filesystem;

fs::path folder;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void removeFolder() {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = zk::fuzz::scratchFolder("prefs");
  std::atexit(removeFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  removeFolder();
  fs::create_directories(folder);
  const fs::path path = folder / "prefs.json";
  std::ofstream(path, std::ios::binary) << bytes;

  zk::Log log;
  zk::Preferences prefs(path.string(), &log);
  using Kind = zk::Preferences::Notice::Kind;
  const zk::Preferences::Notice notice = prefs.notice();
  if (prefs.loadProblem().empty() != (notice.kind == Kind::None)) std::abort();
  if (notice.kind == Kind::MovedAside && read(notice.path) != bytes) std::abort();
  if (notice.kind == Kind::None && read(path) != bytes) std::abort();

  // Texts of any bytes are the parser's target's concern; here a plain one must come back.
  const std::string name = "Player " + std::to_string(size);
  {
    const zk::Preferences::HeldWrites held(prefs);
    prefs.setText("PlayerName", name);
    prefs.setInt("Language", static_cast<int>(size));
    prefs.remove("GameType");
  }
  const zk::Preferences again(path.string());
  if (!again.loadProblem().empty()) std::abort();
  if (again.getText("PlayerName", "") != name && notice.kind != Kind::NotSaved) std::abort();
  if (again.getInt("Language", -1) != static_cast<int>(size) && notice.kind != Kind::NotSaved) {
    std::abort();
  }
  return 0;
}
