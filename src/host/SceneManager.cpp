#include "SceneManager.h"

#include <string>

namespace zk {

bool SceneManager::load(int scene) {
  const auto builder = builders_.find(scene);
  if (builder == builders_.end()) return false;
  // A direct load supersedes an earlier request; one made while building stays.
  pending_.reset();
  if (current_ && onUnload_) onUnload_();
  // The controller first: it may still hold pointers into its views.
  controller_.reset();
  root_.reset();
  current_ = scene;
  root_ = std::make_unique<View>("Scene" + std::to_string(scene));
  controller_ = builder->second(*root_);
  if (controller_) controller_->startScene();
  return true;
}

bool SceneManager::applyPending() {
  if (!pending_) return false;
  const int scene = *pending_;
  pending_.reset();
  return load(scene);
}

}  // namespace zk
