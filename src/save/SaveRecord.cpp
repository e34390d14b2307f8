/*
 * Turns a saved game's XML text into a tree of records and reads typed values out of them. The
 * parser keeps a stack with one entry per open element; an element that closes without child
 * elements becomes a value of its parent, and one with children becomes a child record. Fields
 * then looks values up by name and converts them, and a failed lookup or conversion ends in a
 * thrown SaveError. A Fields object holds a reference to its record, so the record must outlive
 * it.
 */
#include "save/SaveRecord.h"

#include <charconv>

#include "host/TextCase.h"
#include "host/XmlCursor.h"
#include "model/NumberText.h"

namespace zk {

namespace {

// Quotes a value for an error message: control bytes become '?', and a value of 30 bytes shows its
// first 24 followed by "...".
std::string shown(const std::string& text) {
  constexpr std::size_t kMax = 24;
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < kMax; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    out += c < 0x20 || c == 0x7f ? '?' : text[i];
  }
  if (text.size() > kMax) out += "...";
  return "\"" + out + "\"";
}

// An element whose end has not come yet. Its text matters only if it closes without children.
struct Open {
  SaveRecord record;
  std::string text;
};

}  // namespace

SaveRecord SaveRecord::parse(const std::string& xml) {
  // The search covers the whole text, values included. The writer cannot trip it, because
  // escapeXml turns '<' into a reference.
  if (xml.find("<!DOCTYPE") != std::string::npos || xml.find("<!ENTITY") != std::string::npos) {
    throw SaveError("it declares a document type, which a saved game never has");
  }
  // The XML reader passes over text outside the root element; a saved game has none.
  const std::string trimmed = trimText(xml);
  if (trimmed.empty() || trimmed.front() != '<' || trimmed.back() != '>') {
    throw SaveError("it is not well-formed XML (text outside the document)");
  }
  XmlCursor cursor(xml);
  if (!cursor.ok()) throw SaveError("it is not well-formed XML (" + cursor.error() + ")");
  std::vector<Open> stack;
  std::vector<bool> hasChildren;
  SaveRecord root;
  bool rootSeen = false;
  while (cursor.read()) {
    if (cursor.isStartElement()) {
      if (stack.empty() && rootSeen) throw SaveError("it has more than one root element");
      // Marked when the child starts, so the answer is known once the parent ends. hasChildren is
      // pushed and popped together with the stack.
      if (!hasChildren.empty()) hasChildren.back() = true;
      stack.push_back({SaveRecord{cursor.name(), {}, {}}, cursor.text()});
      hasChildren.push_back(false);
      rootSeen = true;
      continue;
    }
    if (!cursor.isEndElement() || stack.empty()) continue;
    Open done = std::move(stack.back());
    const bool isRecord = hasChildren.back();
    stack.pop_back();
    hasChildren.pop_back();
    if (stack.empty()) {
      root = std::move(done.record);
    } else if (isRecord) {
      stack.back().record.children.push_back(std::move(done.record));
    } else {
      // An element with no children lands here even when it is meant as a record: an empty Swap
      // element becomes a value "" that all() and one() do not find.
      stack.back().record.values[done.record.name] = std::move(done.text);
    }
  }
  if (!rootSeen) throw SaveError("it holds no element");
  return root;
}

std::vector<const SaveRecord*> SaveRecord::all(const std::string& childName) const {
  std::vector<const SaveRecord*> found;
  for (const SaveRecord& child : children) {
    // The pointers refer into children, so they hold only while this record lives and its children
    // stay unchanged.
    if (child.name == childName) found.push_back(&child);
  }
  return found;
}

const SaveRecord* SaveRecord::one(const std::string& childName) const {
  std::vector<const SaveRecord*> found = all(childName);
  if (found.size() > 1) throw SaveError("it holds more than one " + childName + " element");
  return found.empty() ? nullptr : found.front();
}

void Fields::fail(const std::string& why) const {
  throw SaveError(what_ + ": " + why);
}

const std::string& Fields::text(const char* name) const {
  auto it = record_.values.find(name);
  if (it == record_.values.end()) fail(std::string("no ") + name);
  return it->second;
}

int Fields::number(const char* name, int low, int high) const {
  const std::string& value = text(name);
  std::optional<int> parsed = parseInteger(value);
  if (!parsed) fail(std::string(name) + " " + shown(value) + " is not a whole number");
  if (*parsed < low || *parsed > high) {
    fail(std::string(name) + " " + std::to_string(*parsed) + " is outside " + std::to_string(low) +
         " to " + std::to_string(high));
  }
  return *parsed;
}

// The absent value is returned without a range check, while a value that is present but malformed
// still fails.
int Fields::number(const char* name, int low, int high, int absent) const {
  return has(name) ? number(name, low, high) : absent;
}

std::uint64_t Fields::count(const char* name) const {
  const std::string value = trimText(text(name));
  std::uint64_t parsed = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, parsed);
  // For an unsigned target from_chars takes no sign and reports overflow, and the end check
  // refuses trailing characters: "-1" and "12x" both fail.
  if (value.empty() || ec != std::errc() || ptr != end) {
    fail(std::string(name) + " " + shown(value) + " is not a count");
  }
  return parsed;
}

bool Fields::flag(const char* name) const {
  const std::string value = lowerAscii(trimText(text(name)));
  if (value == "true") return true;
  if (value == "false") return false;
  fail(std::string(name) + " " + shown(text(name)) + " is neither True nor False");
}

bool Fields::flag(const char* name, bool absent) const {
  return has(name) ? flag(name) : absent;
}

std::vector<int> Fields::numbers(const char* name, int low, int high) const {
  const std::string& value = text(name);
  std::vector<int> list;
  if (trimText(value).empty()) return list;
  std::size_t start = 0;
  // For "5,12" the pieces are "5" and "12"; the missing second comma counts as position 4, so
  // start becomes 5 and the loop ends.
  while (start <= value.size()) {
    std::size_t comma = value.find(',', start);
    if (comma == std::string::npos) comma = value.size();
    std::optional<int> parsed = parseInteger(value.substr(start, comma - start));
    if (!parsed || *parsed < low || *parsed > high) {
      fail(std::string(name) + " " + shown(value) + " is not a list of numbers within " +
           std::to_string(low) + " to " + std::to_string(high));
    }
    list.push_back(*parsed);
    start = comma + 1;
  }
  return list;
}

}  // namespace zk
