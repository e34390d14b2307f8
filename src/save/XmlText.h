#pragma once
#include <string>

namespace zk {

// Text as XML character data: the markup characters as entity references, and tab, line feed
// and carriage return as character references, so a reader that joins lines or drops blank
// text still gets them back. A leading space is a reference too: a text of spaces alone
// would otherwise read back empty.
std::string escapeXml(const std::string& text);

// Appends <name>escaped value</name>.
void appendElement(std::string& out, const char* name, const std::string& value);
void appendElement(std::string& out, const char* name, long long value);
void appendFlag(std::string& out, const char* name, bool value);

}  // namespace zk
