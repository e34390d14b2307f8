#pragma once

namespace zk {

class View;

// The auction view: the bidders' icons, the estate's cards, the amount offered with its
// slider, the bid log and the bid and withdraw buttons.
void buildAuctionViews(View& root);

}  // namespace zk
