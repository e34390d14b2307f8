/*
 * Owns the SDL window, renderer and sound, and drives the game's host through them. start() must
 * succeed before run(), playScript(), measure() or savePng(), since it builds what they use. In a
 * window, each frame passes events to the input, advances the scheduler, applies a pending scene
 * change, lays the scene out and draws it. Headless runs take the same path but draw into the
 * texture target_, which is never presented and can be saved as a picture. A digest of views,
 * input and viewport lets draw() skip unchanged frames, so code that needs fresh pixels must set
 * mustDraw_ first.
 */
#include "app/App.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/NoticeBanner.h"
#include "app/ViewDigest.h"

namespace zk {

namespace {

// The window's size where the screen's is unknown; it never opens smaller.
constexpr int kDefaultWidth = 800, kDefaultHeight = 600;
constexpr int kPictureWidth = 1080, kPictureHeight = 1920;

// A new empty folder for a scripted run; "" when none can be made.
std::string makeScriptedDir(const AppOptions& options) {
  // The destructor deletes whatever folder is returned here, so a folder named in the options must
  // give "" and never its own path.
  if (!options.scripted() || !options.dataDir.empty()) return "";
  std::string pattern =
      (std::filesystem::temp_directory_path() / "zelkaro-scripted-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  return ::mkdtemp(pattern.data()) ? pattern : "";
}

// Later settings win: the environment first, then the scripted run's own values, then a data
// folder named in the options.
HostOptions hostOptions(const AppOptions& options, const std::string& scriptedDir) {
  HostOptions host = Host::optionsFromEnvironment();
  if (options.scripted()) {
    // A scripted run never touches the player's own preferences or saved game.
    host.prefsPath = "";
    // The fixed folder stands in when no unique one could be made; the destructor leaves it in
    // place, as scriptedDir_ is then empty.
    host.dataDir = scriptedDir.empty()
                       ? (std::filesystem::temp_directory_path() / "zelkaro-scripted").string()
                       : scriptedDir;
    // A fixed default seed makes scripted runs repeatable.
    host.seed = options.seed.value_or(1);
  } else if (options.seed) {
    host.seed = *options.seed;
  }
  if (!options.dataDir.empty()) host.dataDir = options.dataDir;
  host.logEcho = options.log;
  return host;
}

}  // namespace

// The host's options are worked out from options_ and scriptedDir_, so the class must declare both
// before host_; members are initialised in declaration order, not in the order of this list.
App::App(AppOptions options, Clock::time_point started, std::unique_ptr<GameShell> shell)
    : options_(std::move(options)),
      started_(started),
      shell_(std::move(shell)),
      scriptedDir_(makeScriptedDir(options_)),
      host_(std::make_unique<Host>(hostOptions(options_, scriptedDir_))) {}

App::~App() {
  // The scene goes first: its routines and views may reach into what follows.
  autoplayer_.reset();
  // The host's sound callback uses audio_ through this object, so the host goes before the audio
  // player.
  host_.reset();
  if (!scriptedDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(scriptedDir_, ignored);
  }
  // The view renderer refers to the text painter and sprites, and all three were given the SDL
  // renderer, so they go in this order and before it. Fonts must be closed before TTF_Quit. The
  // null checks below let this run after a start() that stopped at any step.
  renderer_.reset();
  text_.reset();
  sprites_.reset();
  audio_.reset();
  fonts_.reset();
  if (target_) SDL_DestroyTexture(target_);
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
}

bool App::setLanguage(const std::string& code) {
  return host_->localization.setLanguage(code);
}

// On failure, problem says why and false is returned; what was already opened stays for the
// destructor to release.
bool App::start(std::string& problem) {
  // SDL reads the driver hint while starting video, so it must be set before SDL_Init.
  if (options_.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // When the software renderer draws, its pixels go to the window as they are: passing them
  // through a graphics driver first only costs time (and offscreen loads one for nothing).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    problem = std::string("no display could be opened: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  if (TTF_Init() != 0) {
    problem = std::string("the font library could not start: ") + TTF_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  if (!fonts_->load(problem)) return false;
  // A width or height of 0 in the options means none was given.
  width_ = options_.width ? options_.width : (options_.headless ? kPictureWidth : kDefaultWidth);
  height_ =
      options_.height ? options_.height : (options_.headless ? kPictureHeight : kDefaultHeight);
  SDL_Rect usable;
  if (!options_.width && !options_.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // Landscape, most of the screen's height, at most 16:9.
    height_ = std::max(kDefaultHeight, usable.h * 85 / 100);
    // A usable area of 1920 by 1080 gives height 918 and width min(1728, 1632) = 1632. One of 800
    // by 600 works out at 600 and 720, and the width is then raised to the default 800.
    width_ = std::max(kDefaultWidth, std::min(usable.w * 90 / 100, height_ * 16 / 9));
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.headless) flags |= SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow("zelkaro", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                             height_, flags);
  if (!window_) {
    problem = std::string("the window could not be opened: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 320);
  if (!options_.headless) {
    sdlRenderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  // Headless runs come straight here; a window comes here only when no accelerated renderer could
  // be made.
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    problem = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  sprites_ = std::make_unique<SpriteCache>(sdlRenderer_, host_->files, host_->log);
  text_ = std::make_unique<TextPainter>(sdlRenderer_, *fonts_);
  renderer_ = std::make_unique<ViewRenderer>(sdlRenderer_, *sprites_, *text_, host_->clock);
  if (options_.headless && !setSize(width_, height_)) {
    problem = std::string("no offscreen picture: ") + SDL_GetError();
    return false;
  }
  if (!options_.headless) {
    audio_ = std::make_unique<AudioPlayer>(host_->files, host_->log);
    if (audio_->open()) {
      host_->audio.setPlayer([this](const std::string& clip) { audio_->play(clip); });
    } else if (!options_.log) {
      // Missing sound does not stop the game. The reason is taken from the log's last line, so a
      // failed open() must have logged one; with the log echoed it would show twice.
      std::cerr << "zelkaro: " << host_->log.lines().back() << "\n";
    }
  }
  std::optional<ScriptedStart> scripted;
  if (options_.scripted()) {
    scripted = ScriptedStart{options_.players.value_or(4), options_.edition.value_or(0),
                             options_.bots.value_or(0)};
  }
  problem = host_->files.missingAssets();
  if (!problem.empty()) return false;
  std::string language = shell_->preparePreferences(*host_, scripted);
  // The language option overrides the preference for this run. The table is loaded before any
  // scene is built.
  if (!options_.lang.empty()) language = options_.lang;
  if (!setLanguage(language)) {
    problem = "no text table for the language " + language;
    return false;
  }
  shell_->installScenes(*host_);
  if (!loadScene(options_.firstScene())) {
    problem = "scene " + std::to_string(options_.firstScene()) + " does not exist yet";
    return false;
  }
  // The banner needs a root view to sit in, so it waits until the first scene is loaded.
  const std::string notice = NoticeBanner::text(host_->prefs.notice(), host_->localization);
  if (!notice.empty() && root()) NoticeBanner::show(*root(), notice);
  return true;
}

std::string App::setupProblem() const {
  return shell_->setupProblem(*host_);
}

// The new texture stays the render target, so all later drawing and pixel reading go to it. If it
// can't be made, target_ is null and the old width and height are kept.
bool App::setSize(int width, int height) {
  if (target_) SDL_DestroyTexture(target_);
  target_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              width, height);
  if (!target_) return false;
  width_ = width;
  height_ = height;
  SDL_SetRenderTarget(sdlRenderer_, target_);
  layout();
  return true;
}

bool App::loadScene(int scene) {
  if (!host_->scenes.load(scene)) return false;
  layout();
  return true;
}

// Works out the drawing size in pixels, tells the host, and fits the scene into it. It is cheap
// enough to call every frame because the scene's own layout runs only when the root or aspect
// changes.
void App::layout() {
  int pixelWidth = width_, pixelHeight = height_;
  if (!target_) {
    SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth, &pixelHeight);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Events arrive in window units while views are placed in pixels: a window 800 wide with 1600
    // pixels of output gives a ratio of 2.
    input_.setPixelRatio(w > 0 ? static_cast<float>(pixelWidth) / w : 1.f);
  } else {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    input_.setPixelRatio(w > 0 ? static_cast<float>(width_) / w : 1.f);
  }
  host_->screenWidth = pixelWidth;
  host_->screenHeight = pixelHeight;
  View* view = root();
  if (!view || pixelWidth <= 0 || pixelHeight <= 0) return;
  const float aspect = static_cast<float>(pixelWidth) / pixelHeight;
  // A resize from 800 by 600 to 1600 by 1200 keeps the aspect, so only the viewport below is
  // refitted.
  if (view != laidOutRoot_ || aspect != laidOutAspect_) {
    if (SceneController* scene = host_->scenes.controller()) scene->layout(*view, aspect);
    laidOutRoot_ = view;
    laidOutAspect_ = aspect;
  }
  Rect design = view->rect();
  // A scene that gives its views no design space is drawn one unit a pixel.
  if (design.w <= 0 || design.h <= 0) {
    design = {0, 0, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  }
  viewport_.fit(design, pixelWidth, pixelHeight);
}

// Lays the live scene out for another size to find texts that don't fit, then puts it back. The
// height must not be 0.
std::vector<ViewRenderer::Overflow> App::measure(int width, int height) {
  View* view = root();
  if (!view) return {};
  SceneController* scene = host_->scenes.controller();
  if (scene) {
    scene->layout(*view, static_cast<float>(width) / height);
    scene->present();
  }
  Viewport viewport;
  viewport.fit(view->rect(), width, height);
  renderer_->measure(*view, viewport);
  // No real picture has aspect 0, so this forces layout() to lay the scene out again for the
  // actual size.
  laidOutAspect_ = 0;
  layout();
  return renderer_->overflows();
}

void App::draw() {
  View* view = root();
  if (view) {
    // The scene updates its views and the input its focus and hover before the digest is taken;
    // otherwise a change made there would be missed until the next frame.
    if (SceneController* scene = host_->scenes.controller()) scene->present();
    input_.refresh(*view, viewport_);
    ViewDigest digest;
    digest.addTree(*view);
    const void* input[4] = {input_.focus(), input_.hover(), input_.pressed(),
                            input_.openDropdown()};
    digest.add(input);
    digest.add(viewport_);
    const std::uint64_t state = digest.value();
    // Animation is checked apart from the digest, since the renderer can be moving something while
    // views and input stay the same.
    const bool same = state == shownState_ && !mustDraw_ && !renderer_->animating();
    shownState_ = state;
    mustDraw_ = false;
    if (same) return;
    renderer_->setFocus(input_.focus());
    renderer_->setHover(input_.hover());
    renderer_->setPressed(input_.pressed());
    renderer_->setOpenDropdown(input_.openDropdown());
    renderer_->draw(*view, viewport_);
  } else {
    SDL_SetRenderDrawColor(sdlRenderer_, 40, 50, 64, 255);
    SDL_RenderClear(sdlRenderer_);
  }
  drawn_ = true;
}

void App::handleEvents() {
  SDL_Event event;
  // The root is fetched anew for each event, so none is handled with a view pointer kept from
  // before an earlier one.
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_RESIZED)) {
      layout();
      continue;
    }
    // A scene asked for by a click comes at the frame's end, so the events after it (and
    // whoever plays the scene) still find the scene they were meant for.
    if (View* view = root()) input_.handle(event, *view, viewport_, host_->scenes.controller());
  }
}

// Events come before the scheduler, and a scene change before drawing, so a click's effect can
// show in the same frame.
void App::frame(double dt) {
  handleEvents();
  host_->scheduler.frame(dt);
  if (host_->scenes.applyPending()) layout();
  layout();
  drawn_ = false;
  draw();
  // An unchanged frame is neither drawn nor presented: the window keeps showing it.
  if (drawn_ && !target_) SDL_RenderPresent(sdlRenderer_);
  if (drawn_) renderer_->endFrame();
  // Negative until the first frame is done, so the time since launch is taken once.
  if (firstFrameSeconds_ < 0) {
    firstFrameSeconds_ = std::chrono::duration<double>(Clock::now() - started_).count();
  }
}

int App::run() {
  auto last = Clock::now();
  for (int frames = 0;; ++frames) {
    if (closing()) break;
    // A frame count of 0 means no limit.
    if (options_.frames && frames >= options_.frames) break;
    const auto begin = Clock::now();
    // Long stalls (a dragged window) do not make the game jump ahead.
    const double dt = std::min(0.1, std::chrono::duration<double>(begin - last).count());
    last = begin;
    if (options_.autoplay) autoplay(dt);
    // The player's step is the person's part, not the frame's.
    const auto drawing = Clock::now();
    frame(dt);
    const double spent = std::chrono::duration<double, std::milli>(Clock::now() - drawing).count();
    stats_.add(spent);
    // Without vertical sync the loop keeps to about 60 frames a second.
    if (spent < 16.0) {
      // A frame that took 4 ms sleeps 12.6 ms. With vertical sync the wait inside presenting
      // counts as time spent, so little or no sleep is added.
      std::this_thread::sleep_for(
          std::chrono::microseconds(static_cast<int>((16.6 - spent) * 1000)));
    }
  }
  if (options_.stats) {
    std::cout << stats_.report() << "first frame after " << firstFrameSeconds_ * 1000 << " ms\n";
  }
  return 0;
}

bool App::closing() {
  if (host_->scenes.quitRequested()) return true;
  if (!input_.quitAsked()) return false;
  // Closing the window leaves the game as the exit dialog does; a save that fails keeps it
  // open, with the dialog saying why.
  if (shell_->mayClose(*host_)) return true;
  // Without this the refused request would stand and the shell would be asked again every frame.
  input_.cancelQuit();
  return false;
}

void App::autoplay(double dt) {
  const SceneController* scene = host_->scenes.controller();
  if (scene != autoplayed_) {
    // Remembered before the player is made, so a scene that can't be played is logged once and not
    // every frame.
    autoplayed_ = scene;
    std::string problem;
    autoplayer_ = scene ? shell_->player(*host_, problem) : nullptr;
    if (!autoplayer_ && scene) host_->log.line("nothing to play on this scene: " + problem);
  }
  sinceAutoplayStep_ += dt;
  if (!autoplayer_ || sinceAutoplayStep_ < kAutoplayPace) return;
  sinceAutoplayStep_ = 0;
  // A player that has finished is dropped, and no new one is made until the scene changes.
  if (!autoplayer_->step()) autoplayer_.reset();
}

// With no turns and no scene to show there is nothing to play, which counts as success. Otherwise
// problem is filled in by the shell or the player.
bool App::playScript(std::string& problem) {
  if (options_.turns == 0 && options_.show.empty()) return true;
  std::unique_ptr<ScenePlayer> player = shell_->player(*host_, problem);
  return player && player->playTo(options_.turns, options_.show, problem);
}

// The caller must pass problem empty: any text in it at the end counts as a failed write.
bool App::savePng(const std::string& path, std::string& problem) {
  // Drawn as the scene stands: no time passes, so the picture shows what the script
  // stopped at.
  layout();
  // Otherwise an unchanged scene would be skipped as already shown.
  mustDraw_ = true;
  draw();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    problem = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                 surface->pitch) == 0;
  // Written beside the target and renamed over it, so a failed write leaves no half file.
  const std::string temporary = path + ".tmp";
  ok = ok && IMG_SavePNG(surface, temporary.c_str()) == 0;
  SDL_FreeSurface(surface);
  std::error_code error;
  if (!ok) {
    problem = "could not write " + path + ": " + SDL_GetError();
  } else if (std::filesystem::is_directory(path, error)) {
    // A file can't be renamed over a folder; checking first gives a plainer message than the
    // system's.
    problem = "could not write " + path + ": it is a folder";
  } else if (std::filesystem::rename(temporary, path, error); error) {
    problem = "could not write " + path + ": " + error.message();
  }
  if (!problem.empty()) {
    // Clears away the temporary file after any failure; its own error is ignored so that problem
    // keeps the first cause.
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace zk
