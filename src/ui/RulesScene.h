#pragma once
#include <vector>

#include "host/SceneManager.h"
#include "ui/RulesPages.h"

namespace zk {

class Host;

// Scene 2, the rules: their texts a page at a time, with the previous and next page and the
// way back to the menu.
class RulesScene : public SceneController {
 public:
  RulesScene(Host& host, View& root);
  static void buildViews(View& root);
  void startScene() override;
  void layout(View& root, float aspect) override;
  void onEscape() override { ExitRuleScene(); }

  void SetRuleTexts();
  void showPage(int page);
  void ExitRuleScene();

  int page() const { return page_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  Host& host_;
  View& root_;
  std::vector<RulesPages::Page> pages_;
  int page_ = 0;
};

}  // namespace zk
