// Preferences::parse on any bytes: it must never crash, and whatever it accepts must come
// back unchanged through the store's own writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/Preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::variant<int, std::string>> values;
  std::string why;
  if (!zk::Preferences::parse(text, values, why)) {
    if (why.empty()) std::abort();
    return 0;
  }
  zk::Preferences store("");
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      store.setInt(key, *number);
    } else {
      store.setText(key, std::get<std::string>(value));
    }
  }
  std::map<std::string, std::variant<int, std::string>> again;
  if (!zk::Preferences::parse(store.serialize(), again, why) || again != values) std::abort();
  return 0;
}
