/*
 * Drives the message line and the log window over the lines kept in e.messages. first_ is the
 * index of the top line shown: open and scroll set it, and refresh draws one page from there.
 */
#include "ui/GameLog.h"

#include <algorithm>

#include "host/View.h"
#include "ui/GamePresenter.h"
#include "ui/MessageViews.h"

namespace zk {

void GameLog::start() {
  if (View* open = e.find("LogButton")) open->setOnClick([this] { this->open(); });
  // Moving by half a page keeps some of the lines already read in view.
  if (View* up = e.find("LogUp")) up->setOnClick([this] { scroll(-MessageViews::kLogLines / 2); });
  if (View* down = e.find("LogDown")) {
    down->setOnClick([this] { scroll(MessageViews::kLogLines / 2); });
  }
  if (View* closing = e.find("LogClose")) {
    closing->child(0)->setText(e.text("menu_ok"));
    closing->setOnClick([this] { close(); });
  }
  if (View* header = e.find("GameLogHeader")) header->setText(e.text("game_log"));
}

void GameLog::show(const std::string& line) {
  if (View* text = e.find("MessageText")) text->setText(line);
  // first_ stays where it is, so a new line does not move a reader who has scrolled back.
  if (View* log = e.find("GameLogView"); log && log->isShown()) refresh();
}

void GameLog::open() {
  const int count = static_cast<int>(e.messages.lines().size());
  // Opens on the last page: if a page held 10 lines, 25 lines would open at 15, and 6 lines at 0.
  first_ = std::max(0, count - MessageViews::kLogLines);
  e.need("GameLogView").setShown(true);
  refresh();
}

void GameLog::close() {
  e.need("GameLogView").setShown(false);
}

void GameLog::scroll(int lines) {
  const int count = static_cast<int>(e.messages.lines().size());
  // The upper bound is the start of the last full page. It is kept at 0 or more because std::clamp
  // needs its bounds in order.
  first_ = std::clamp(first_ + lines, 0, std::max(0, count - MessageViews::kLogLines));
  refresh();
}

void GameLog::refresh() {
  const auto& lines = e.messages.lines();
  const int count = static_cast<int>(lines.size());
  std::string text;
  for (int i = first_; i < std::min(count, first_ + MessageViews::kLogLines); ++i) {
    if (!text.empty()) text += '\n';
    text += lines[static_cast<std::size_t>(i)];
  }
  e.need("GameLogText").setText(text);
  if (View* up = e.find("LogUp")) up->setEnabled(first_ > 0);
  if (View* down = e.find("LogDown")) down->setEnabled(first_ + MessageViews::kLogLines < count);
}

}  // namespace zk
