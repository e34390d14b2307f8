#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../host/TestSupport.h"
#include "host/Host.h"
#include "ui/GameScene.h"
#include "ui/ZelkaroShell.h"

namespace zk::test {

// The game scene as a front-end gets it through the game's shell: preferences prepared for
// a scripted start, the scenes installed, scene 1 loaded. No window.
struct ShellScene {
  explicit ShellScene(ScriptedStart start = {2, 0}, const std::string& language = "en",
                      const std::string& assets = ZK_ASSET_DIR, std::uint64_t seed = 5) {
    HostOptions options = Host::testOptions(dir.path(), seed);
    options.assetDir = assets;
    host = std::make_unique<Host>(options);
    chosenLanguage = shell.preparePreferences(*host, start);
    host->localization.setLanguage(language);
    shell.installScenes(*host);
    loaded = host->scenes.load(1);
  }
  GameScene* scene() const { return dynamic_cast<GameScene*>(host->scenes.controller()); }
  View& root() const { return *host->scenes.root(); }
  View& view(const std::string& name) const {
    View* found = root().find(name);
    EXPECT_NE(found, nullptr) << name;
    return found ? *found : root();
  }

  TempDir dir;
  ZelkaroShell shell;
  std::unique_ptr<Host> host;
  std::string chosenLanguage;
  bool loaded = false;
};

}  // namespace zk::test
