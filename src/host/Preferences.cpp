/*
 * Keeps settings in a map that is loaded once at construction and written back whole after a
 * change. Setters and remove end in flush, which does nothing for a memory-only store or once
 * writable_ is false, and only marks the store dirty while a HeldWrites is alive. Loading turns
 * writable_ off whenever it must leave an existing file where it is, so that file is not replaced
 * later.
 */
#include "Preferences.h"

#include <cstdlib>
#include <filesystem>

#include "Files.h"
#include "FlatJson.h"
#include "Log.h"
#include "host/Environment.h"

namespace zk {

namespace fs = std::filesystem;

namespace {

// "<path>.damaged", or with a number when an earlier damaged file is still there.
std::string freeDamagedName(const std::string& path) {
  // An error while looking counts as a taken name, so the later rename does not land on a file
  // that could not be seen. After ".damaged" and ".damaged.1" to ".damaged.999" the result is
  // empty, meaning no name was found.
  std::error_code ec;
  std::string name = path + ".damaged";
  for (int n = 1; fs::exists(name, ec) || ec; ++n) {
    if (n > 999) return {};
    name = path + ".damaged." + std::to_string(n);
  }
  return name;
}

}  // namespace

Preferences::Preferences(std::string path, Log* log) : path_(std::move(path)), log_(log) {
  if (!path_.empty()) load();
}

std::string Preferences::defaultPath() {
  const std::string home = envOr("ZELKARO_HOME");
  if (!home.empty()) return home + "/config/prefs.json";
  const std::string config = envOr("XDG_CONFIG_HOME");
  // The XDG rules ignore a relative path here.
  if (!config.empty() && config.front() == '/') return config + "/zelkaro/prefs.json";
  std::string userHome = envOr("HOME");
  if (userHome.empty()) userHome = ".";
  return userHome + "/.config/zelkaro/prefs.json";
}

bool Preferences::hasKey(const std::string& key) const {
  return values_.count(key) != 0;
}

int Preferences::getInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value == nullptr ? fallback : *value;
}

std::string Preferences::getText(const std::string& key, const std::string& fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value == nullptr ? fallback : *value;
}

void Preferences::setInt(const std::string& key, int value) {
  const auto it = values_.find(key);
  // Values of different kinds compare unequal, so replacing the text "1" by the number 1 counts as
  // a change and is written.
  if (it != values_.end() && it->second == FlatJson::Value(value)) return;
  values_[key] = value;
  flush();
}

void Preferences::setText(const std::string& key, const std::string& value) {
  const auto it = values_.find(key);
  if (it != values_.end() && it->second == FlatJson::Value(value)) return;
  values_[key] = value;
  flush();
}

Preferences::HeldWrites::~HeldWrites() {
  // Holds may nest: only the last to end writes, and only if a change was held back meanwhile.
  if (--prefs_.held_ == 0 && prefs_.dirty_) prefs_.flush();
}

void Preferences::remove(const std::string& key) {
  if (values_.erase(key) != 0) flush();
}

bool Preferences::parse(const std::string& text,
                        std::map<std::string, std::variant<int, std::string>>& out,
                        std::string& why) {
  return FlatJson::parse(text, out, why);
}

std::string Preferences::serialize() const {
  return FlatJson::write(values_);
}

void Preferences::load() {
  std::error_code ec;
  std::string why;
  const bool present = fs::exists(path_, ec);
  if (ec) {
    // Cannot tell whether a file is there: keep to memory rather than risk replacing it.
    writable_ = false;
    loadProblem_ = "preferences file " + path_ + " cannot be examined (" + ec.message() +
                   "); settings will not be saved";
  } else if (!present) {
    return;
  } else if (!fs::is_regular_file(path_, ec)) {
    writable_ = false;
    loadProblem_ = "preferences file " + path_ + " is not a file; settings will not be saved";
  } else if (const std::optional<std::string> text = Files::readFile(path_, kFileLimit, &why);
             !text && why.rfind("larger", 0) != 0) {
    // An oversized file is treated as damaged below; any other failure leaves it alone.
    writable_ = false;
    loadProblem_ = "preferences file " + path_ + " cannot be read (" + why +
                   "); settings will not be saved this time";
  } else {
    // An oversized file leaves text empty, so parse is skipped and why still holds the size reason
    // for the messages below.
    if (text && parse(*text, values_, why)) return;
    // A failed parse may have left some entries behind; the defaults must start from an empty map.
    values_.clear();
    const std::string aside = freeDamagedName(path_);
    if (!aside.empty()) fs::rename(path_, aside, ec);
    if (!aside.empty() && !ec) {
      loadProblem_ = "preferences file " + path_ + " is damaged (" + why + "); moved it to " +
                     aside + " and started with default settings";
      // The path is free again, so writable_ stays true and the next change creates a new file
      // there.
      notice_ = {Notice::Kind::MovedAside, aside};
    } else {
      writable_ = false;
      loadProblem_ = "preferences file " + path_ + " is damaged (" + why +
                     ") and could not be moved aside; settings will not be saved";
    }
  }
  // Whatever arrives here without having moved the file aside has turned writing off.
  if (notice_.kind == Notice::Kind::None) notice_ = {Notice::Kind::NotSaved, path_};
  if (log_ != nullptr) log_->line(loadProblem_);
}

void Preferences::flush() {
  if (path_.empty() || !writable_) return;
  if (held_ > 0) {
    dirty_ = true;
    return;
  }
  dirty_ = false;
  std::error_code ec;
  // The error is not looked at, because the write that follows decides whether saving worked.
  fs::create_directories(fs::path(path_).parent_path(), ec);
  std::string why;
  if (Files::writeFileAtomic(path_, serialize(), &why)) return;
  // Told once: later sets keep to memory rather than repeating a failure.
  writable_ = false;
  // A notice left by loading stays, so the player still learns where a damaged file went.
  if (notice_.kind == Notice::Kind::None) notice_ = {Notice::Kind::NotSaved, path_};
  if (log_ != nullptr) {
    log_->line("preferences file " + path_ + " could not be written (" + why +
               "); settings will not be saved");
  }
}

}  // namespace zk
