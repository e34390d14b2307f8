#include <iostream>

#include "app/App.h"

int main(int argc, char** argv) {
  const auto started = zk::App::Clock::now();
  zk::AppOptions options;
  std::string problem;
  if (!zk::AppOptions::parse(argc, argv, options, problem)) {
    std::cerr << "zelkaro: " << problem << "\n" << zk::AppOptions::usage();
    return 2;
  }
  if (options.help) {
    std::cout << zk::AppOptions::usage();
    return 0;
  }
  zk::App app(options, started);
  if (!app.start(problem)) {
    std::cerr << "zelkaro: " << problem << "\n";
    return 1;
  }
  if (!app.playScript(problem)) {
    std::cerr << "zelkaro: " << problem << "\n";
    return 1;
  }
  if (options.screenshot.empty()) return app.run();
  if (!app.savePng(options.screenshot, problem)) {
    std::cerr << "zelkaro: " << problem << "\n";
    return 1;
  }
  return 0;
}
