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
  // A board the setup refuses: the picture still shows the message, and the exit says so.
  const std::string setup = app.setupProblem();
  if (!app.playScript(problem) && setup.empty()) {
    std::cerr << "zelkaro: " << problem << "\n";
    return 1;
  }
  // Only a window left for the player shows the refusal instead of exiting with it.
  const bool played = options.turns > 0 || !options.show.empty();
  if (options.screenshot.empty() && (setup.empty() || !played)) return app.run();
  if (!options.screenshot.empty() && !app.savePng(options.screenshot, problem)) {
    std::cerr << "zelkaro: " << problem << "\n";
    return 1;
  }
  if (!setup.empty()) {
    std::cerr << "zelkaro: " << setup << "\n";
    return 2;
  }
  return 0;
}
