#include "ui/PersonDriver.h"

#include "dealing/GameRules.h"
#include "host/Host.h"
#include "ui/GamePresenter.h"
#include "ui/GameScene.h"

namespace zk {

namespace {

// What a person presses to let a computer player go on.
constexpr const char* kComputerCloses[] = {"BotBuildClose", "SwapAcceptBtnOK", "InfoOK"};

bool clickable(const View* view) {
  return view && view->isClickable();
}

}  // namespace

PersonDriver::PersonDriver(Host& host, GameScene& scene)
    : host_(host),
      scene_(scene),
      press_([](View& view) { view.click(); }),
      slide_([](View& slider, float value) { slider.setValue(value, true); }) {}

View* PersonDriver::find(const std::string& name) const {
  return scene_.creator().view(name);
}

bool PersonDriver::click(View* view) {
  if (!clickable(view)) return false;
  press_(*view);
  return true;
}

View* PersonDriver::deedButton(int icon) const {
  const std::string sprite = std::string("Textures/Deed/") + DeedPresenter::DeedSprites[icon];
  for (View* button : scene_.presenter().views.deedButtons) {
    if (clickable(button) && button->child(1)->sprite() == sprite) return button;
  }
  return nullptr;
}

bool PersonDriver::clickDeed(int icon) {
  View* deed = scene_.presenter().views.deed;
  return deed && deed->isShown() && click(deedButton(icon));
}

bool PersonDriver::onEstate(const GameAction& action) {
  const int square = action.kind == ActionKind::OfferTrade ? action.offer.square : action.square;
  View* squares = scene_.presenter().views.squares;
  View* touched = squares ? squares->child(std::to_string(square)) : nullptr;
  if (!click(touched)) return true;
  View* deed = scene_.presenter().views.deed;
  if (!deed || !deed->isShown()) return true;
  if (!clickDeed(PersonPolicy::iconOf(action.kind))) {
    click(deedButton(EstateRules::CANCEL));
    return true;
  }
  policy_.offered();
  if (action.kind != ActionKind::OfferTrade) return true;
  View* offer = find("SwapView");
  if (!offer || !offer->isShown()) return true;
  if (View* slider = find("BtnSwapSlider")) slide_(*slider, static_cast<float>(action.offer.money));
  for (int given : action.offer.offered) {
    if (View* content = find("SwapDeedContent")) {
      if (View* card = content->child("Card" + std::to_string(given))) click(card->child(3));
    }
  }
  return click(find("BtnSwapTrade"));
}

bool PersonDriver::perform(const GameAction& action) {
  const TurnState& s = scene_.rules().state();
  lastAction_ = action.describe();
  switch (action.kind) {
    case ActionKind::Roll: {
      const std::uint64_t before = s.throws;
      if (!click(scene_.presenter().views.roll)) return false;
      // Only a press that started a throw counts: the lock may have closed since the last
      // frame, and then the press does nothing and time has to run on.
      if (s.throws == before) return false;
      policy_.thrown();
      return true;
    }
    case ActionKind::Acknowledge:
      return false;
    case ActionKind::CloseDialog:
      if (s.step == zk::Step::Info) return click(find("InfoOK"));
      if (View* card = find("CardChance")) return click(card->child(2));
      return false;
    case ActionKind::PayFine:
      click(find("TogglePay"));
      return click(find("JailOK"));
    case ActionKind::UseJailCard:
      click(find("ToggleUseCard"));
      return click(find("JailOK"));
    case ActionKind::StayInJail:
      return click(find("JailOK"));
    case ActionKind::Buy:
      return s.step == zk::Step::BuyShort ? click(find("BtnBuy")) : clickDeed(EstateRules::BUY);
    case ActionKind::DeclineBuy:
      if (s.step == zk::Step::BuyShort) return click(find("BtnNotBuy"));
      if (s.step == zk::Step::PendingBuy) return click(find("BtnCancelBuy"));
      return clickDeed(EstateRules::AUCTION);
    case ActionKind::PayRent:
      return clickDeed(EstateRules::PAY_RENT);
    case ActionKind::Bid:
      if (View* slider = find("SliderOffer");
          slider && action.amount != scene_.presenter().properties.auction.askingAmount()) {
        slide_(*slider, static_cast<float>(action.amount));
      }
      return click(find("BtnBid"));
    case ActionKind::Fold:
      return click(find("BtnFold"));
    case ActionKind::AnswerTrade:
      return click(find(action.yes ? "SwapAcceptBtnAccept" : "SwapAcceptBtnReject"));
    case ActionKind::Build:
    case ActionKind::Sell:
    case ActionKind::Mortgage:
    case ActionKind::Redeem:
    case ActionKind::OfferTrade:
      return onEstate(action);
    case ActionKind::BotMortgage:
    case ActionKind::BotRedeem:
    case ActionKind::BotBuild:
    case ActionKind::BotRaise:
      // The computer player's own actions have no views of a person's.
      return false;
  }
  return false;
}

PersonDriver::Step PersonDriver::step() {
  GameBoardCreator& c = scene_.creator();
  if (scene_.started() && !c.isGameLoading) {
    GameRules& rules = scene_.rules();
    if (rules.state().gameOver()) return Step::GameOver;
    // The person named on the hand-over panel takes the device first.
    if (!scene_.presenter().instant && click(find("HandOverContinue"))) {
      idleFrames_ = 0;
      return Step::Clicked;
    }
    // Between throws a person acts only while the board is open (the roll button says so).
    const bool open =
        rules.state().step != zk::Step::AwaitThrow || clickable(scene_.presenter().views.roll);
    // A computer player's summary or answer waits for a person to close it; its own
    // decisions need nobody.
    if (scene_.presenter().computer.actsNow() || scene_.presenter().computer.waitsForPerson()) {
      for (const char* close : kComputerCloses) {
        if (click(find(close))) {
          idleFrames_ = 0;
          return Step::Clicked;
        }
      }
      return letTimeRun(host_, idleFrames_, walkFrame);
    }
    if (!rules.state().shown() && open) {
      if (auto action = policy_.choose(rules); action && perform(*action)) {
        idleFrames_ = 0;
        return Step::Clicked;
      }
    }
  }
  return letTimeRun(host_, idleFrames_, walkFrame);
}

PersonDriver::Step PersonDriver::letTimeRun(Host& host, int& idleFrames, double frame) {
  std::optional<double> wake = host.scheduler.nextWakeIn();
  // With nothing waiting, a frame or two still lets the input lock catch up; past that the
  // game has nowhere to go.
  if (!wake && ++idleFrames > kIdleFramesBeforeStall) return Step::Stalled;
  if (wake) idleFrames = 0;
  host.scheduler.frame(wake && *wake > 0 ? *wake : frame);
  return Step::Advanced;
}

PersonDriver::Step PersonDriver::playUntil(std::uint64_t throws) {
  for (;;) {
    Step result = step();
    if (result == Step::GameOver || result == Step::Stalled) return result;
    if (throws && policy_.throws() >= throws) return result;
  }
}

}  // namespace zk
