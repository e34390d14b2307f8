#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/App.h"
#include "ui/GameScene.h"

namespace zk {

// One headless window of the game at a size: drawn offscreen with the software renderer,
// preferences in memory, every seat a person.
class AppFixture : public ::testing::Test {
 protected:
  void open(int width, int height, std::uint64_t seed = 7, int players = 4, int edition = 0,
            int bots = 0) {
    AppOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.seed = seed;
    options.players = players;
    options.edition = edition;
    options.bots = bots;
    options.lang = "en";
    app = std::make_unique<App>(options);
    std::string problem;
    ASSERT_TRUE(app->start(problem)) << problem;
    ASSERT_NE(scene(), nullptr);
    ASSERT_TRUE(scene()->creator().startError().empty()) << scene()->creator().startError();
  }
  GameScene* scene() const { return dynamic_cast<GameScene*>(app->host().scenes.controller()); }
  View& root() const { return *app->root(); }
  View& view(const std::string& name) const {
    View* found = app->root()->find(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : *app->root();
  }

  std::unique_ptr<App> app;
};

}  // namespace zk
