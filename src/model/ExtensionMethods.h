#pragma once
#include <string>
#include <type_traits>

#include "host/Culture.h"

namespace zk {

// The lenient integer reading of the turn engine, the dialogs and the computer player.
class ExtensionMethods {
 public:
  // Blank text -> 0; "TRUE" / "FALSE" in any letter case -> 1 / 0; any other text is cut at
  // its first decimal mark ("," for the culture "tr-TR", "." otherwise) and read as a decimal
  // integer, 0 when that fails.
  static int ToInt(const std::string& value, const Culture& culture);
  // A null text reads as 0.
  static int ToInt(const char* value, const Culture& culture);

  template <typename E>
  requires std::is_enum_v<E>
  static int ToInt(E value) { return static_cast<int>(value); }
};

}  // namespace zk
