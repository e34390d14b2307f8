#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zk {

// The writable data folder and the read-only resources. Every relative path given here is
// checked: an absolute path or one that climbs with ".." is refused, so no outside text can
// point a read or a write elsewhere.
class Files {
 public:
  // dataDir: where saved games live; assetDir: the resources (assets/).
  Files(std::string dataDir, std::string assetDir);
  // $ZELKARO_HOME/data (or $XDG_DATA_HOME/zelkaro) and $ZELKARO_ASSETS (or the built-in path).
  static Files fromEnvironment();
  static bool isSafeRelative(const std::string& relPath);

  const std::string& dataDir() const { return dataDir_; }
  const std::string& assetDir() const { return assetDir_; }

  bool exists(const std::string& relPath) const;
  std::optional<std::string> read(const std::string& relPath) const;
  // Writes to a temporary file beside the target and renames it over the target.
  bool write(const std::string& relPath, const std::string& content) const;
  bool remove(const std::string& relPath) const;

  bool resourceExists(const std::string& relPath) const;
  std::optional<std::string> readResource(const std::string& relPath) const;
  // Names (without extension) of the files directly under a resource folder, sorted.
  std::vector<std::string> listResources(const std::string& relFolder) const;

  // Atomic write of an absolute path: temporary file, flush, rename.
  static bool writeFileAtomic(const std::string& path, const std::string& content);
  static std::optional<std::string> readFile(const std::string& path);

 private:
  std::string dataDir_;
  std::string assetDir_;
};

}  // namespace zk
