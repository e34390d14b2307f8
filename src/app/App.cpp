#include "app/App.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>

#include "start/GamePrefs.h"
#include "ui/GameScene.h"
#include "ui/GameSceneViews.h"
#include "ui/PersonDriver.h"

namespace zk {

namespace {

constexpr int kDefaultWidth = 540, kDefaultHeight = 960;
constexpr int kPictureWidth = 1080, kPictureHeight = 1920;
// Driver steps a script may take before it gives up waiting for a view.
constexpr std::uint64_t kScriptSteps = 2000000;

HostOptions hostOptions(const AppOptions& options) {
  HostOptions host = Host::optionsFromEnvironment();
  if (options.scripted()) {
    // A scripted run never touches the player's own preferences or saved game.
    host.prefsPath = "";
    host.dataDir = (std::filesystem::temp_directory_path() / "zelkaro-scripted").string();
    host.seed = options.seed.value_or(1);
  } else if (options.seed) {
    host.seed = *options.seed;
  }
  return host;
}

// A digest of everything a frame shows: the views' state and where input stands.
void digest(std::uint64_t& hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
}

void digest(std::uint64_t& hash, const std::string& text) {
  digest(hash, text.data(), text.size());
}

void digestView(std::uint64_t& hash, const View& view) {
  const bool shown = view.isShown();
  digest(hash, &shown, sizeof shown);
  if (!shown) return;
  const bool flags[3] = {view.isEnabled(), view.isOn(), view.hasOnClick()};
  digest(hash, flags, sizeof flags);
  digest(hash, &view.rect(), sizeof(Rect));
  digest(hash, &view.tint(), sizeof(Tint));
  const float value = view.value();
  const int selected = view.selected();
  digest(hash, &value, sizeof value);
  digest(hash, &selected, sizeof selected);
  digest(hash, view.text());
  digest(hash, view.sprite());
  const std::size_t count = view.childCount();
  digest(hash, &count, sizeof count);
  for (const auto& child : view.children()) digestView(hash, *child);
}

}  // namespace

App::App(AppOptions options, Clock::time_point started)
    : options_(std::move(options)),
      started_(started),
      host_(std::make_unique<Host>(hostOptions(options_))) {
  host_->log.setEcho(options_.log);
}

App::~App() {
  // The scene goes first: its routines and views may reach into what follows.
  host_.reset();
  painter_.reset();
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

GameScene* App::gameScene() const {
  return dynamic_cast<GameScene*>(host_->scenes.controller());
}

void App::registerScenes() {
  Host& host = *host_;
  host.scenes.setBuilder(1, [&host](View& root) {
    GameScene::buildViews(root);
    return std::make_unique<GameScene>(host, root);
  });
}

void App::setUpScripted() {
  Preferences& prefs = host_->prefs;
  GamePrefs::SetDefaultPrefs(prefs);
  prefs.setInt(GamePrefs::PLAYER_COUNT, options_.players.value_or(4) - 2);
  for (const char* type : {GamePrefs::FP_TYPE, GamePrefs::SP_TYPE, GamePrefs::TP_TYPE}) {
    prefs.setInt(type, 0);
  }
  prefs.setInt(GamePrefs::BOARD_TYPE, options_.edition.value_or(0));
  prefs.setInt(GamePrefs::START_WITH_PLAYER, 0);
  prefs.setText(GamePrefs::PLAYER_NAME, "Ada");
  prefs.setText(GamePrefs::FP_NAME, "Bora");
  prefs.setText(GamePrefs::SP_NAME, "Chen");
  prefs.setText(GamePrefs::TP_NAME, "Dilek");
  prefs.setText(GamePrefs::GAME_TYPE, "newGame");
}

bool App::setLanguage(const std::string& code) {
  return host_->localization.setLanguage(code);
}

bool App::start(std::string& problem) {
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
  width_ = options_.width ? options_.width : (options_.headless ? kPictureWidth : kDefaultWidth);
  height_ =
      options_.height ? options_.height : (options_.headless ? kPictureHeight : kDefaultHeight);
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
      std::cerr << "zelkaro: " << host_->log.lines().back() << "\n";
    }
  }
  if (options_.scripted()) {
    setUpScripted();
  } else {
    GamePrefs::SetDefaultPrefs(host_->prefs);
    // Until the main menu exists, every start is a new game.
    host_->prefs.setText(GamePrefs::GAME_TYPE, "newGame");
  }
  std::string language = options_.lang;
  if (language.empty()) {
    const int position = GamePrefs::position(host_->prefs, GamePrefs::LANGUAGE, 1,
                                             static_cast<int>(GamePrefs::langs.size()));
    language = std::string(GamePrefs::langs[position]);
  }
  if (!setLanguage(language)) {
    problem = "no text table for the language " + language;
    return false;
  }
  registerScenes();
  if (!loadScene(options_.scene)) {
    problem = "scene " + std::to_string(options_.scene) + " does not exist yet";
    return false;
  }
  return true;
}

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

void App::layout() {
  int pixelWidth = width_, pixelHeight = height_;
  if (!target_) {
    SDL_GetRendererOutputSize(sdlRenderer_, &pixelWidth, &pixelHeight);
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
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
  if (view != laidOutRoot_ || aspect != laidOutAspect_) {
    if (GameScene* game = gameScene()) GameSceneViews::layout(*view, aspect, game->seatCount());
    laidOutRoot_ = view;
    laidOutAspect_ = aspect;
  }
  Rect design = view->rect();
  if (design.w <= 0 || design.h <= 0)
    design = {0, 0, GameSceneViews::kWidth, GameSceneViews::kHeight};
  viewport_.fit(design, pixelWidth, pixelHeight);
}

void App::syncPainter() {
  const SceneController* scene = host_->scenes.controller();
  if (scene == paintedScene_) return;
  painter_.reset();
  if (GameScene* game = gameScene()) {
    painter_ = std::make_unique<BoardPainter>(game->creator(), host_->localization, host_->clock);
  }
  renderer_->setDecorator(painter_.get());
  paintedScene_ = scene;
}

std::vector<ViewRenderer::Overflow> App::measure(int width, int height) {
  View* view = root();
  if (!view) return {};
  syncPainter();
  const float aspect = static_cast<float>(width) / height;
  if (GameScene* game = gameScene()) GameSceneViews::layout(*view, aspect, game->seatCount());
  Viewport viewport;
  viewport.fit(view->rect(), width, height);
  renderer_->measure(*view, viewport);
  laidOutAspect_ = 0;
  layout();
  return renderer_->overflows();
}

void App::draw() {
  View* view = root();
  syncPainter();
  if (view) {
    input_.refresh(*view, viewport_);
    std::uint64_t state = 14695981039346656037ull;
    digestView(state, *view);
    const void* input[4] = {input_.focus(), input_.hover(), input_.pressed(),
                            input_.openDropdown()};
    digest(state, input, sizeof input);
    digest(state, &viewport_, sizeof viewport_);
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
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          event.window.event == SDL_WINDOWEVENT_RESIZED)) {
      layout();
      continue;
    }
    if (View* view = root()) input_.handle(event, *view, viewport_, host_->scenes.controller());
    if (host_->scenes.applyPending()) layout();
  }
}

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
  if (firstFrameSeconds_ < 0) {
    firstFrameSeconds_ = std::chrono::duration<double>(Clock::now() - started_).count();
  }
}

int App::run() {
  auto last = Clock::now();
  std::unique_ptr<PersonDriver> driver;
  if (options_.autoplay && gameScene())
    driver = std::make_unique<PersonDriver>(*host_, *gameScene());
  for (int frames = 0; !input_.quitAsked(); ++frames) {
    if (options_.frames && frames >= options_.frames) break;
    // The driver's own step is the player's part, not the frame's.
    if (driver) {
      const PersonDriver::Step step = driver->step();
      if (step == PersonDriver::Step::GameOver || step == PersonDriver::Step::Stalled)
        driver.reset();
    }
    const auto begin = Clock::now();
    // Long stalls (a dragged window) do not make the game jump ahead.
    const double dt = std::min(0.1, std::chrono::duration<double>(begin - last).count());
    last = begin;
    frame(dt);
    const double spent = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    stats_.add(spent);
    // Without vertical sync the loop keeps to about 60 frames a second.
    if (spent < 16.0) {
      std::this_thread::sleep_for(
          std::chrono::microseconds(static_cast<int>((16.6 - spent) * 1000)));
    }
  }
  if (options_.stats) {
    std::cout << stats_.report() << "first frame after " << firstFrameSeconds_ * 1000 << " ms\n";
  }
  return 0;
}

bool App::playScript(std::string& problem) {
  if (options_.turns == 0 && options_.show.empty()) return true;
  GameScene* scene = gameScene();
  if (!scene || !scene->creator().startError().empty()) {
    problem = scene ? scene->creator().startError() : "the scene has no game to play";
    return false;
  }
  GameBoardCreator& creator = scene->creator();
  PersonDriver driver(*host_, *scene);
  const auto boardShows = [&](const std::string& prefix) {
    const View* pictures = root()->find("HomeSprites");
    if (!pictures) return false;
    for (const auto& picture : pictures->children()) {
      if (picture->isShown() && picture->sprite().rfind(prefix, 0) == 0) return true;
    }
    return false;
  };
  const auto shown = [&] {
    const std::string& wanted = options_.show;
    if (wanted == "end") {
      const View* info = root()->find("InfoView");
      return creator.winner && info && info->isVisible();
    }
    if (wanted == "midgame") {
      const int style = std::clamp(creator.myGame->HOME_TYPE, 0, 2);
      return boardShows("Textures/gfx/mortgage") &&
             boardShows("Textures/gfx/" + std::string(GamePrefs::homeType[style]) + "/");
    }
    if (wanted == "buy") {
      for (int i = 0; i < 4; ++i) {
        const View* button = root()->find("DeedButton" + std::to_string(i));
        if (button && button->isVisible() && button->child(1) &&
            button->child(1)->sprite() == "Textures/Deed/buy") {
          return true;
        }
      }
      return false;
    }
    const View* view = root()->find(wanted);
    if (!view || !view->isVisible()) return false;
    // A view of the board or the panel counts only while no dialog covers the scene.
    if (view->isModal()) return true;
    for (const auto& child : root()->children()) {
      if (child->isModal() && child->isShown()) return false;
    }
    return true;
  };
  // Quiet: the active person may throw and nothing else waits.
  const auto quiet = [&] {
    const View* roll = root()->find("RollButton");
    return roll && roll->isClickable() && host_->scheduler.runningCount() == 0;
  };
  for (std::uint64_t steps = 0; steps < kScriptSteps; ++steps) {
    const bool thrown = driver.throws() >= static_cast<std::uint64_t>(options_.turns);
    const bool waitQuiet = options_.show.empty() || options_.show == "midgame";
    if (thrown && (options_.show.empty() || shown()) && (!waitQuiet || quiet())) return true;
    const PersonDriver::Step step = driver.step();
    if (step == PersonDriver::Step::Stalled) {
      problem = "the game stalled after \"" + driver.lastAction() + "\"";
      return false;
    }
    if (step == PersonDriver::Step::GameOver) {
      if (options_.show.empty() || shown()) return true;
      problem = "the game ended before " + options_.show + " was shown";
      return false;
    }
  }
  problem = "gave up waiting for " + (options_.show.empty() ? "a quiet moment" : options_.show);
  return false;
}

bool App::savePng(const std::string& path, std::string& problem) {
  // Drawn as the scene stands: no time passes, so the picture shows what the script
  // stopped at.
  layout();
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
  if (ok) std::filesystem::rename(temporary, path, error);
  if (!ok || error) {
    std::filesystem::remove(temporary, error);
    problem = "could not write " + path + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace zk
