#pragma once

namespace zk {

// A rectangle of four floats kept with a square for the views; the model never reads it.
struct ItemRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

}  // namespace zk
