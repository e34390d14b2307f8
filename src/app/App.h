#pragma once
#include <SDL.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/AudioPlayer.h"
#include "app/FontSet.h"
#include "app/FrameStats.h"
#include "app/InputRouter.h"
#include "app/SpriteCache.h"
#include "app/TextPainter.h"
#include "app/ViewRenderer.h"
#include "app/Viewport.h"
#include "host/GameShell.h"
#include "host/Host.h"

namespace zk {

// The window: one host, its scenes drawn every frame, input fed to them, sounds played.
// Headless (screenshots, tests) it draws offscreen with the software renderer into a
// picture of the asked size. It knows the game only as its shell.
class App {
 public:
  using Clock = std::chrono::steady_clock;
  explicit App(AppOptions options, Clock::time_point started = Clock::now(),
               std::unique_ptr<GameShell> shell = makeGameShell());
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Window, renderer, fonts, sounds and the first scene; false with the reason.
  bool start(std::string& problem);
  // Frames until the window closes (or --frames); the exit code.
  int run();
  // One frame of dt seconds of game time: events, waiting routines, layout, drawing.
  void frame(double dt);
  // The events part of a frame: the window's waiting events go to the views.
  void handleEvents();
  // Headless: draws into a picture of that size from now on.
  bool setSize(int width, int height);
  // Headless: plays --turns throws and waits for --show; false with the reason (none when
  // the setup could not start: setupProblem() has it).
  bool playScript(std::string& problem);
  // Why the game scene's setup could not start; "" when it started (or there is no game).
  std::string setupProblem() const;
  bool savePng(const std::string& path, std::string& problem);
  // Lays the scene out for a picture of that size and sets every text without drawing;
  // returns the texts that fit nowhere. The scene is laid out for its own size again after.
  std::vector<ViewRenderer::Overflow> measure(int width, int height);
  // Sprites asked for that have no picture.
  const std::set<std::string>& missingSprites() const { return sprites_->missing(); }
  // Loads a scene and lays it out for the current size.
  bool loadScene(int scene);
  bool setLanguage(const std::string& code);

  Host& host() { return *host_; }
  View* root() const { return host_->scenes.root(); }
  const Viewport& viewport() const { return viewport_; }
  ViewRenderer& renderer() { return *renderer_; }
  InputRouter& input() { return input_; }
  const FrameStats& stats() const { return stats_; }
  SDL_Window* window() const { return window_; }
  double firstFrameSeconds() const { return firstFrameSeconds_; }

 private:
  void layout();
  void draw();
  // --autoplay: a step of the scene's player every kAutoplayPace seconds, as a brisk person
  // would click, while the scene it plays is the one loaded.
  void autoplay(double dt);
  // True when the window is to close now: the menu asked, or the window's close (or the
  // end of the process) came and the game under way is saved.
  bool closing();
  static constexpr double kAutoplayPace = 0.25;

  AppOptions options_;
  Clock::time_point started_;
  std::unique_ptr<GameShell> shell_;
  // A scripted run's own data folder, made for it and removed after it, so that runs side by
  // side (tests, screenshots) never see each other's saved game.
  std::string scriptedDir_;
  std::unique_ptr<Host> host_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
  float laidOutAspect_ = 0;
  const View* laidOutRoot_ = nullptr;
  std::unique_ptr<FontSet> fonts_ = std::make_unique<FontSet>();
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TextPainter> text_;
  std::unique_ptr<ViewRenderer> renderer_;
  std::unique_ptr<AudioPlayer> audio_;
  std::unique_ptr<ScenePlayer> autoplayer_;
  const SceneController* autoplayed_ = nullptr;
  double sinceAutoplayStep_ = 0;
  InputRouter input_;
  Viewport viewport_;
  FrameStats stats_;
  double firstFrameSeconds_ = -1;
  // What the last drawn frame showed; a frame showing the same is not drawn again.
  std::uint64_t shownState_ = 0;
  bool mustDraw_ = true;
  bool drawn_ = false;
  bool sdlStarted_ = false;
};

}  // namespace zk
