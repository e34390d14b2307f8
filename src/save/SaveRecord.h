#pragma once
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace zk {

// Why a saved game is refused; thrown while the file is read, caught where it is opened.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One element of the saved game that holds other elements: its values by name (a later
// occurrence replaces an earlier one) and the records inside it in file order.
struct SaveRecord {
  std::string name;
  std::map<std::string, std::string> values;
  std::vector<SaveRecord> children;

  // Parses an XML text into its root record. Throws SaveError when it is not well-formed or
  // declares a document type (no entities are expanded).
  static SaveRecord parse(const std::string& xml);
  // The records inside with that name, in order.
  std::vector<const SaveRecord*> all(const std::string& childName) const;
  // The one record with that name; none when absent; throws when there are several.
  const SaveRecord* one(const std::string& childName) const;
};

// Typed, range-checked reading of a record's values; every failure throws a SaveError that
// names the record (`what`, for example "player 2") and the value.
class Fields {
 public:
  Fields(const SaveRecord& record, std::string what) : record_(record), what_(std::move(what)) {}

  bool has(const char* name) const { return record_.values.count(name) != 0; }
  const std::string& text(const char* name) const;
  int number(const char* name, int low, int high) const;
  int number(const char* name, int low, int high, int absent) const;
  std::uint64_t count(const char* name) const;
  // "true" or "false" in any letter case.
  bool flag(const char* name) const;
  bool flag(const char* name, bool absent) const;
  // Numbers separated by commas, each within low to high; "" is the empty list.
  std::vector<int> numbers(const char* name, int low, int high) const;
  [[noreturn]] void fail(const std::string& why) const;

 private:
  const SaveRecord& record_;
  std::string what_;
};

}  // namespace zk
