#pragma once
#include <string>

#include "host/Localization.h"
#include "model/BoardItem.h"

namespace zk {

// The name a square shows: a name containing "board_" is a text key of the current language.
inline std::string squareName(const BoardItem& item, const Localization& localization) {
  const std::string& name = item.getName();
  return name.find("board_") != std::string::npos ? localization.textOr(name, name) : name;
}

}  // namespace zk
