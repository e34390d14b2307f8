/*
 * Parses the text once in the constructor and flattens its elements into nodes_, which read() then
 * steps through. The parsed document ends with the constructor, so the nodes hold their own copies
 * of names and texts.
 */
#include "XmlCursor.h"

#include <cstring>
#include <pugixml.hpp>

namespace zk {

namespace {

// Returned by reference when there is no current node, so it must outlive the calls.
const std::string kEmpty;

std::string leadingText(const pugi::xml_node& element) {
  const pugi::xml_node first = element.first_child();
  const pugi::xml_node_type type = first.type();
  if (type == pugi::node_pcdata || type == pugi::node_cdata) return first.value();
  return {};
}

}  // namespace

XmlCursor::XmlCursor(const std::string& text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default);
  if (!result) {
    error_ = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return;
  }
  ok_ = true;
  // Every element has a "<" of its own and gives at most two nodes: one allocation.
  std::size_t marks = 0;
  for (const char* at = text.data();
       (at = static_cast<const char*>(std::memchr(at, '<', text.data() + text.size() - at))) !=
       nullptr;
       ++at) {
    ++marks;
  }
  nodes_.reserve(2 * marks);
  // Iterative walk, so a deeply nested text cannot exhaust the stack.
  pugi::xml_node node = document.first_child();
  // For <a>x<b/></a> this lays down start a with "x", start b, end b, end a.
  while (node) {
    if (node.type() == pugi::node_element) {
      nodes_.push_back({true, node.name(), leadingText(node)});
      if (node.first_child()) {
        node = node.first_child();
        continue;
      }
      nodes_.push_back({false, node.name(), {}});
    }
    // Climbing from a last child closes each parent element on the way; above the document node
    // the handle is null, which ends both loops.
    while (node && !node.next_sibling()) {
      node = node.parent();
      if (node.type() == pugi::node_element) nodes_.push_back({false, node.name(), {}});
    }
    if (node) node = node.next_sibling();
  }
}

bool XmlCursor::read() {
  if (pos_ >= nodes_.size()) {
    // One step past the last node, so the accessors stop reporting it: with 4 nodes pos_ stays at
    // 5.
    pos_ = nodes_.size() + 1;
    return false;
  }
  ++pos_;
  return true;
}

bool XmlCursor::isStartElement() const {
  return pos_ >= 1 && pos_ <= nodes_.size() && nodes_[pos_ - 1].start;
}

bool XmlCursor::isEndElement() const {
  return pos_ >= 1 && pos_ <= nodes_.size() && !nodes_[pos_ - 1].start;
}

const std::string& XmlCursor::name() const {
  return pos_ >= 1 && pos_ <= nodes_.size() ? nodes_[pos_ - 1].name : kEmpty;
}

const std::string& XmlCursor::text() const {
  return isStartElement() ? nodes_[pos_ - 1].text : kEmpty;
}

}  // namespace zk
