#pragma once
#include <cstdint>

namespace zk {

// What a money animation shows, by the text the rules give it: "" (None), "in", "out",
// "in4Buy", "out4Buy", "cardIn4Buy", "cardOut4Buy", "out4Tax" and "jail".
enum class MoneyType : std::uint8_t {
  None,
  In,
  Out,
  In4Buy,
  Out4Buy,
  CardIn4Buy,
  CardOut4Buy,
  Out4Tax,
  Jail
};

constexpr const char* toText(MoneyType type) {
  switch (type) {
    case MoneyType::None:
      return "";
    case MoneyType::In:
      return "in";
    case MoneyType::Out:
      return "out";
    case MoneyType::In4Buy:
      return "in4Buy";
    case MoneyType::Out4Buy:
      return "out4Buy";
    case MoneyType::CardIn4Buy:
      return "cardIn4Buy";
    case MoneyType::CardOut4Buy:
      return "cardOut4Buy";
    case MoneyType::Out4Tax:
      return "out4Tax";
    case MoneyType::Jail:
      return "jail";
  }
  return "";
}

}  // namespace zk
