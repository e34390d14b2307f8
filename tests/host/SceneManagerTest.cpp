/*
 * Drives a scene manager through three small scenes whose builders, controllers and unload
 * callback all append to one trace, so that the order of teardown and construction can be compared
 * as a list. Each builder makes a label holding the scene number and a button that requests the
 * following scene. One test calls load directly. The other goes through the button, whose request
 * stays pending until applyPending is called.
 */
#include "host/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zk {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

class TracingController : public SceneController {
 public:
  TracingController(Trace& trace, int scene, View& label)
      : trace_(trace), scene_(scene), label_(label) {}
  // Reads its view on the way out: the views must still be there.
  ~TracingController() override { trace_.push_back("end " + label_.text()); }
  void startScene() override { trace_.push_back("start " + std::to_string(scene_)); }

 private:
  Trace& trace_;
  int scene_;
  // Belongs to the scene's view tree, so it can be read only while that tree exists.
  View& label_;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int scene = 0; scene < 3; ++scene) {
      scenes.setBuilder(scene, [this, scene](View& root) -> std::unique_ptr<SceneController> {
        trace.push_back("build " + root.name());
        View& label = root.addChild("Label", ViewKind::Label);
        label.setText(std::to_string(scene));
        View& next = root.addChild("Next", ViewKind::Button);
        next.setOnClick([this, scene] { scenes.requestLoad(scene + 1); });
        return std::make_unique<TracingController>(trace, scene, label);
      });
    }
    scenes.setOnUnload([this] { trace.push_back("unload"); });
  }
  Trace trace;  // outlives the scenes, whose controller writes to it as it goes
  SceneManager scenes;
};

TEST_F(SceneManagerTest, LoadReplacesControllerThenViewsThenBuildsAndStarts) {
  // A refused load leaves no trace entry, and neither it nor the first real load fires the unload
  // callback: the one "unload" below comes from the switch from scene 0 to 1.
  EXPECT_FALSE(scenes.load(9));
  EXPECT_EQ(scenes.current(), std::nullopt);
  ASSERT_TRUE(scenes.load(0));
  ASSERT_TRUE(scenes.load(1));
  EXPECT_THAT(trace,
              ElementsAre("build Scene0", "start 0", "unload", "end 0", "build Scene1", "start 1"));
  EXPECT_EQ(scenes.current(), 1);
  EXPECT_EQ(scenes.root()->name(), "Scene1");
  EXPECT_NE(scenes.controller(), nullptr);
}

TEST_F(SceneManagerTest, LoadAskedFromAHandlerWaitsForTheFrameBoundary) {
  ASSERT_TRUE(scenes.load(1));
  EXPECT_TRUE(scenes.root()->find("Next")->click());
  EXPECT_EQ(scenes.current(), 1);
  EXPECT_EQ(scenes.root()->find("Label")->text(), "1");
  EXPECT_TRUE(scenes.applyPending());
  EXPECT_EQ(scenes.current(), 2);
  // The call above used up the request, so nothing is left to load.
  EXPECT_FALSE(scenes.applyPending());
  // Scene 3 has no builder: the request is dropped and scene 2 stays.
  EXPECT_TRUE(scenes.root()->find("Next")->click());
  EXPECT_FALSE(scenes.applyPending());
  EXPECT_EQ(scenes.current(), 2);
}

}  // namespace
}  // namespace zk
