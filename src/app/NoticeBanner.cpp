/*
 * Words a notice about the preferences file and puts it on a clickable panel. text() gives an
 * empty string for no notice; show() does not test for that, so the caller decides whether to add
 * the banner.
 */
#include "app/NoticeBanner.h"

#include "host/Localization.h"
#include "host/View.h"

namespace zk {

namespace {

// Inside the board's centre, above the dice and any setup message, off the squares.
constexpr Rect kBanner = {140, 135, 720, 185};
constexpr float kPadding = 16;
constexpr Tint kPaper = {1.f, 0.93f, 0.75f, 1};
constexpr Tint kInk = {0.25f, 0.16f, 0.05f, 1};

}  // namespace

std::string NoticeBanner::text(const Preferences::Notice& notice,
                               const Localization& localization) {
  using Kind = Preferences::Notice::Kind;
  if (notice.kind == Kind::None) return "";
  const char* key = notice.kind == Kind::MovedAside ? "prefs_moved_aside" : "prefs_not_saved";
  return Localization::compose(localization.textOr(key, key), {notice.path});
}

void NoticeBanner::show(View& root, const std::string& text) {
  View& banner = root.addChild(kName, ViewKind::Panel);
  banner.setRect(kBanner);
  banner.setTint(kPaper);
  View& message = banner.addChild("NoticeText", ViewKind::Label);
  // Child rectangles use the same coordinates as the panel, not offsets: the label starts at 156,
  // 151 and is 688 by 153.
  message.setRect({kBanner.x + kPadding, kBanner.y + kPadding, kBanner.w - 2 * kPadding,
                   kBanner.h - 2 * kPadding});
  message.setTint(kInk);
  message.setText(text);
  View* shown = &banner;
  // The click hides the panel but leaves it in the tree, so the captured pointer is not destroyed
  // by its own handler.
  banner.setOnClick([shown] { shown->setShown(false); });
}

}  // namespace zk
