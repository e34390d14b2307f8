#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/Files.h"
#include "host/Log.h"
#include "host/Random.h"
#include "model/Board.h"
#include "model/BoardItem.h"

namespace zk::test {

// A board whose definition files are the fixtures under tests/data/model/BoardXML, with a
// fixed seed.
struct ModelTestBoard {
  Files files{ZK_TEST_DATA "/model/no-data", ZK_TEST_DATA "/model"};
  Random random{20240611};
  Log log;
  Board board{files, random, log};

  BoardItem& add(ItemType type, const std::string& groupCode = "") {
    auto item = std::make_unique<BoardItem>(&board);
    item->setType(type);
    item->setGroupCode(groupCode);
    item->setBoardOrder(static_cast<int>(board.getItems().size()));
    return *board.addItem(std::move(item));
  }

  // Each square of the group lists the others, in the given order.
  static void relate(std::initializer_list<BoardItem*> group) {
    for (BoardItem* item : group) {
      item->createRelatedItemList(static_cast<int>(group.size()) - 1);
      for (BoardItem* other : group) {
        if (other != item) item->addRelatedItem(other);
      }
    }
  }
};

}  // namespace zk::test
