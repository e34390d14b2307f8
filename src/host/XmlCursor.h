#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace zk {

// A forward-only walk over the nodes of an XML text in document order. Each element gives a
// start node and an end node (an empty element gives both); its value is the text up to the
// next markup.
class XmlCursor {
 public:
  explicit XmlCursor(const std::string& text);
  // False when the text is not well-formed XML; error() then says why.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }
  // Start and end nodes in the whole text.
  std::size_t nodeCount() const { return nodes_.size(); }

  // Moves to the next node; false at the end.
  bool read();
  bool isStartElement() const;
  bool isEndElement() const;
  const std::string& name() const;
  // The text of the current start element up to its first child markup ("" otherwise).
  const std::string& text() const;

 private:
  struct Node {
    bool start;
    std::string name;
    std::string text;
  };
  std::vector<Node> nodes_;
  std::size_t pos_ = 0;  // one past the current node; 0 before the first read
  bool ok_ = false;
  std::string error_;
};

}  // namespace zk
