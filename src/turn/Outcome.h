#pragma once

namespace zk {

// The answer of an action: done, or refused with the reason (and then nothing changed).
struct Outcome {
  const char* refused = nullptr;

  static Outcome done() { return {}; }
  static Outcome refuse(const char* why) { return {why}; }
  explicit operator bool() const { return refused == nullptr; }
};

}  // namespace zk
