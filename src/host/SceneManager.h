#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "View.h"

namespace zk {

// What a scene's builder leaves behind: the controller that owns the scene's state. It lives
// until the next scene is loaded.
class SceneController {
 public:
  virtual ~SceneController() = default;
  // Called once after the views are built, before the first frame.
  virtual void startScene() {}
  // The Escape key (or the platform's back button).
  virtual void onEscape() {}
  // Lays the views out for a window of that width / height; the root's rectangle becomes
  // the design space. A scene without a layout of its own keeps the rectangles it built.
  virtual void layout(View& /*root*/, float /*aspect*/) {}
  // Just before the views are drawn: brings up to date what they show of the scene's state
  // that nothing else keeps in step.
  virtual void present() {}
};

// Scenes 0-3 by number. Loading a scene destroys the previous scene's views and controller,
// then asks the scene's builder for new ones. A load asked for while a scene is running
// (from a click handler) takes place at the next frame boundary: applyPending().
class SceneManager {
 public:
  using Builder = std::function<std::unique_ptr<SceneController>(View& root)>;
  void setBuilder(int scene, Builder builder) { builders_[scene] = std::move(builder); }
  // Runs before a loaded scene's controller and views go; the host stops the waiting
  // routines there, since they may point into the scene.
  void setOnUnload(std::function<void()> hook) { onUnload_ = std::move(hook); }
  // Loads at once; false when no builder is known for the number.
  bool load(int scene);
  void requestLoad(int scene) { pending_ = scene; }
  bool applyPending();
  // The application is asked to end (the menu's exit button); the front-end closes.
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }
  std::optional<int> current() const { return current_; }
  View* root() const { return root_.get(); }
  SceneController* controller() const { return controller_.get(); }

 private:
  std::map<int, Builder> builders_;
  std::unique_ptr<View> root_;
  std::unique_ptr<SceneController> controller_;
  std::optional<int> current_;
  std::optional<int> pending_;
  bool quit_ = false;
  std::function<void()> onUnload_;
};

}  // namespace zk
