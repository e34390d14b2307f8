/*
 * Runs XmlCursor over short literal documents and checks the nodes that read() steps through, the
 * text each start node carries and the state left once reading ends. walk() flattens a whole run
 * into a list of marks, so order and text are compared in one go; the other tests loop over read()
 * themselves after checking ok().
 */
#include "host/XmlCursor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zk {
namespace {

using ::testing::ElementsAre;

// "+name:text" for a start node, "-name" for an end node.
std::vector<std::string> walk(XmlCursor& cursor) {
  std::vector<std::string> nodes;
  while (cursor.read()) {
    if (cursor.isStartElement()) nodes.push_back("+" + cursor.name() + ":" + cursor.text());
    if (cursor.isEndElement()) nodes.push_back("-" + cursor.name());
  }
  return nodes;
}

TEST(XmlCursorTest, NestedElementsComeInDocumentOrder) {
  XmlCursor cursor(R"(<?xml version="1.0"?>
<!-- a board -->
<Board edition="world">lead<Square>Start</Square><Square/><Group><Name>A</Name></Group>tail</Board>)");
  ASSERT_TRUE(cursor.ok()) << cursor.error();
  // An empty element still gives a start and an end node. A start node carries the text before its
  // first child, so "lead" shows up and "tail" does not.
  EXPECT_THAT(walk(cursor),
              ElementsAre("+Board:lead", "+Square:Start", "-Square", "+Square:", "-Square",
                          "+Group:", "+Name:A", "-Name", "-Group", "-Board"));
  EXPECT_FALSE(cursor.read());
  EXPECT_FALSE(cursor.isStartElement());
  EXPECT_FALSE(cursor.isEndElement());
  EXPECT_EQ(cursor.name(), "");
}

TEST(XmlCursorTest, TextIsKeptUntrimmedWithEntitiesAndCdataResolved) {
  XmlCursor cursor(
      "<r><a>  padded \n</a><b>1 &lt; 2 &amp; 3</b><c><![CDATA[<raw>]]></c><d>\n  <e/></d></r>");
  ASSERT_TRUE(cursor.ok());
  std::vector<std::string> texts;
  while (cursor.read()) {
    if (cursor.isStartElement()) texts.push_back(cursor.text());
    if (cursor.isEndElement()) {
      EXPECT_EQ(cursor.text(), "");
    }
  }
  // The newline and indent before the child of "d" count as no text, while the padding inside "a"
  // is kept.
  EXPECT_THAT(texts, ElementsAre("", "  padded \n", "1 < 2 & 3", "<raw>", "", ""));
}

TEST(XmlCursorTest, MalformedTextIsReportedAndYieldsNoNodes) {
  for (const char* text : {"<a><b></a>", "", "just words", "<a>", "<a x=1/>", "<a></b>"}) {
    XmlCursor cursor(text);
    EXPECT_FALSE(cursor.ok()) << text;
    EXPECT_THAT(cursor.error(), ::testing::HasSubstr("at offset")) << text;
    EXPECT_FALSE(cursor.read()) << text;
  }
}

TEST(XmlCursorTest, DeepNestingDoesNotExhaustTheStack) {
  const int depth = 100000;
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  XmlCursor cursor(text);
  ASSERT_TRUE(cursor.ok());
  int nodes = 0;
  while (cursor.read()) ++nodes;
  // One start and one end node per level: 200000 reads for 100000 levels.
  EXPECT_EQ(nodes, 2 * depth);
}

}  // namespace
}  // namespace zk
