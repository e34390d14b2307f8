#pragma once

namespace zk {

class View;

// The trade offer view and its answer view, and the big estate card they copy.
void buildTradeViews(View& root);

}  // namespace zk
