#pragma once
#include <string>

namespace zk {

// Lower case of the ASCII letters only: for codes, names and kinds, never for player text.
inline std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace zk
