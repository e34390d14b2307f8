#include <cstring>
#include <iostream>
#include <string>

#include "host/Host.h"
#include "sim/SetupReport.h"
#include "start/GamePrefs.h"
#include "ui/GameScene.h"

namespace {

void usage() {
  std::cout << "usage: zelkaro-sim --setup [--log]\n"
               "  --setup  set up a new game from the stored preferences and print it\n"
               "  --log    echo the developer log to stderr\n";
}

}  // namespace

int main(int argc, char** argv) {
  bool setup = false;
  bool log = false;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--setup")) {
      setup = true;
    } else if (!std::strcmp(argv[i], "--log")) {
      log = true;
    } else if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      usage();
      return 0;
    } else {
      std::cerr << "zelkaro-sim: unknown option " << argv[i] << "\n";
      usage();
      return 2;
    }
  }
  if (!setup) {
    usage();
    return 2;
  }
  zk::Host host(zk::Host::optionsFromEnvironment());
  host.log.setEcho(log);
  if (!host.prefs.loadProblem().empty()) std::cerr << host.prefs.loadProblem() << "\n";
  zk::GamePrefs::SetDefaultPrefs(host.prefs);
  int language = zk::GamePrefs::position(host.prefs, zk::GamePrefs::LANGUAGE, 1,
                                         static_cast<int>(zk::GamePrefs::langs.size()));
  host.localization.setLanguage(std::string(zk::GamePrefs::langs[language]));
  host.scenes.setBuilder(1, [&host](zk::View& root) {
    zk::GameScene::buildViews(root);
    return std::make_unique<zk::GameScene>(host, root);
  });
  host.scenes.load(1);
  auto& scene = static_cast<zk::GameScene&>(*host.scenes.controller());
  if (!scene.creator().startError().empty()) {
    std::cerr << "zelkaro: " << scene.creator().startError() << "\n";
    return 1;
  }
  std::cout << zk::setupReport(scene.creator(), host.localization);
  return 0;
}
