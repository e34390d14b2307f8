#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zk {

// The writable data folder and the read-only resources. Every relative path given here is
// checked: an absolute path or one that climbs with ".." is refused, so no outside text can
// point a read or a write elsewhere.
class Files {
 public:
  // No file we read is larger; a bigger one is refused before it is read into memory.
  static constexpr std::size_t kReadLimit = std::size_t{16} << 20;
  // Board definition files and language tables: a few tens of KB each when shipped.
  static constexpr std::size_t kDefinitionLimit = std::size_t{1} << 20;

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

  // "" when the resource folder holds the game's files; otherwise a line naming the folder.
  std::string missingAssets() const;
  bool resourceExists(const std::string& relPath) const;
  // With why given, it says why there is no text ("not found", "larger than ...").
  std::optional<std::string> readResource(const std::string& relPath,
                                          std::size_t limit = kReadLimit,
                                          std::string* why = nullptr) const;
  // Names (without extension) of the files directly under a resource folder, sorted.
  std::vector<std::string> listResources(const std::string& relFolder) const;

  // Atomic write of an absolute path: temporary file, flush, rename. A symlink is followed
  // and the file's mode kept. Temporary files an earlier run left beside it are removed.
  // With why given, a failure says what the system reported.
  static bool writeFileAtomic(const std::string& path, const std::string& content,
                              std::string* why = nullptr);
  // Marks our temporary files: "<name>.zk-tmp.XXXXXX".
  static constexpr const char* kTempMarker = ".zk-tmp.";
  static std::optional<std::string> readFile(const std::string& path,
                                             std::size_t limit = kReadLimit,
                                             std::string* why = nullptr);
  // "1 MB", "16 MB", or bytes for small limits.
  static std::string sizeText(std::size_t bytes);

 private:
  std::string dataDir_;
  std::string assetDir_;
};

}  // namespace zk
