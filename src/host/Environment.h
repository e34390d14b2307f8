#pragma once
#include <cstdlib>
#include <string>

namespace zk {

// An environment variable's value, "" when it is not set.
inline std::string envOr(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

}  // namespace zk
