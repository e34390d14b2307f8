/*
 * Writes values as XML elements for the saved-game text. The number and flag helpers turn their
 * value into text and hand it to the string form of appendElement, so a value is escaped exactly
 * once. Element names are written as given and must already be valid.
 */
#include "save/XmlText.h"

namespace zk {

std::string escapeXml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      // Text that is already escaped gets escaped again: "&lt;" becomes "&amp;lt;".
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      case ' ':
        out += i == 0 ? "&#32;" : " ";
        break;
      default:
        out += c;
    }
  }
  return out;
}

void appendElement(std::string& out, const char* name, const std::string& value) {
  out += '<';
  out += name;
  out += '>';
  out += escapeXml(value);
  out += "</";
  out += name;
  out += '>';
}

void appendElement(std::string& out, const char* name, long long value) {
  appendElement(out, name, std::to_string(value));
}

// Fields::flag reads these words back in any letter case.
void appendFlag(std::string& out, const char* name, bool value) {
  appendElement(out, name, std::string(value ? "True" : "False"));
}

}  // namespace zk
