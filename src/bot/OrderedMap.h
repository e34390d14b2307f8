#pragma once
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bot/SameCode.h"

namespace zk {

// A map that iterates in the order its keys were first inserted; updating a key keeps its
// place. The computer player's decisions take the first or last entry of such maps, so the
// order is part of the behaviour. Lookups are linear: these maps hold a few dozen entries.
template <typename K, typename V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  V* find(const K& key) {
    for (Entry& entry : entries_) {
      if (same(entry.first, key)) return &entry.second;
    }
    return nullptr;
  }
  const V* find(const K& key) const {
    for (const Entry& entry : entries_) {
      if (same(entry.first, key)) return &entry.second;
    }
    return nullptr;
  }
  bool contains(const K& key) const { return find(key) != nullptr; }
  // The value of the key, or `fallback` when it is absent.
  V get(const K& key, V fallback = V{}) const {
    const V* value = find(key);
    return value ? *value : fallback;
  }
  void set(const K& key, V value) {
    if (V* held = find(key)) {
      *held = std::move(value);
    } else {
      entries_.emplace_back(key, std::move(value));
    }
  }
  // Appends a key the caller knows to be absent, without set's search.
  void append(const K& key, V value) { entries_.emplace_back(key, std::move(value)); }
  // The value of the key, appended with V{} when absent.
  V& operator[](const K& key) {
    if (V* held = find(key)) return *held;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }

  // Empties the map and keeps its buffer.
  void clear() { entries_.clear(); }
  void reserve(std::size_t entries) { entries_.reserve(entries); }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const Entry& front() const { return entries_.front(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry>& entries() const { return entries_; }
  bool operator==(const OrderedMap&) const = default;

 private:
  static bool same(const K& a, const K& b) {
    if constexpr (std::is_same_v<K, std::string>) {
      return sameCode(a, b);
    } else {
      return a == b;
    }
  }

  std::vector<Entry> entries_;
};

}  // namespace zk
