/*
 * Converts between JSON text and a flat map from names to integers or texts. For reading, the
 * nlohmann SAX parser calls FlatReader, which stores each fitting value under the latest key and
 * returns false to stop at the first thing that does not fit. Values go straight into the caller's
 * map, so after a failed parse it may hold the entries read before the stop. Writing builds a JSON
 * object and prints it indented.
 */
#include "FlatJson.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace zk {

namespace {

using Json = nlohmann::json;

// Holds references to the caller's map and reason, which must outlive it. depth_ is 0 outside the
// object and 1 inside it, which is how a handler tells a top-level value from a member.
class FlatReader final : public nlohmann::json_sax<Json> {
 public:
  FlatReader(std::map<std::string, FlatJson::Value>& out, std::string& why)
      : out_(out), why_(why) {}

  bool null() override { return refuse("null"); }
  bool boolean(bool) override { return refuse("true or false"); }
  // The parser sends numbers with a minus sign here and the others to number_unsigned: -5 is
  // stored here, while 3000000000 is refused there.
  bool number_integer(number_integer_t value) override {
    if (value < INT_MIN || value > INT_MAX) return refuse("a number too large for an integer");
    return store(static_cast<int>(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    if (value > static_cast<number_unsigned_t>(INT_MAX)) {
      return refuse("a number too large for an integer");
    }
    return store(static_cast<int>(value));
  }
  bool number_float(number_float_t, const string_t& text) override {
    // Integers beyond 64 bits arrive here too; they are too large, not fractions.
    const bool integer = text.find_first_not_of("-0123456789") == string_t::npos;
    return refuse(integer ? "a number too large for an integer"
                          : "a number with a fraction or an exponent");
  }
  bool string(string_t& value) override { return store(std::move(value)); }
  bool binary(binary_t&) override { return refuse("binary data"); }
  bool start_object(std::size_t) override {
    // The outermost object sees 0 and passes. A second one sees 1 and is refused, and depth_ is
    // then 2, so the message names the key.
    if (depth_++ == 0) return true;
    return refuse("a nested object");
  }
  bool key(string_t& key) override {
    key_ = key;
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override { return refuse("an array"); }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    std::string what = ex.what();
    const std::size_t end = what.find("] ");
    why_ = !what.empty() && what.front() == '[' && end != std::string::npos ? what.substr(end + 2)
                                                                            : what;
    return false;
  }

 private:
  bool refuse(const char* kind) {
    if (depth_ == 0) {
      why_ = std::string("the top level is ") + kind + ", not an object";
    } else {
      why_ = "the value of \"" + key_ + "\" is " + kind + ", not an integer or a text";
    }
    return false;
  }
  bool store(FlatJson::Value value) {
    if (depth_ == 0) {
      why_ = "the top level is a single value, not an object";
      return false;
    }
    // A repeated key overwrites the earlier value.
    out_[key_] = std::move(value);
    return true;
  }

  std::map<std::string, FlatJson::Value>& out_;
  std::string& why_;
  std::string key_;
  int depth_ = 0;
};

}  // namespace

bool FlatJson::parse(const std::string& text, std::map<std::string, Value>& out, std::string& why) {
  out.clear();
  why.clear();
  FlatReader reader(out, why);
  try {
    // A false result, from a refused value or a syntax error, has normally set why already; the
    // text below is the fallback.
    if (Json::sax_parse(text, &reader)) return true;
  } catch (const std::exception& ex) {
    why = ex.what();
  }
  if (why.empty()) why = "unreadable JSON";
  return false;
}

std::string FlatJson::write(const std::map<std::string, Value>& values) {
  // Both the map and the JSON object keep their keys sorted, so equal maps give identical text.
  Json object = Json::object();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      object[key] = *number;
    } else {
      object[key] = std::get<std::string>(value);
    }
  }
  // Text that is not UTF-8 is written with replacement characters rather than failing.
  return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace zk
