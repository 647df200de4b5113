// The wheelbarrow on screen: resting on its leg, or lifted with the wheel
// turning while he pushes it.
#include "actors/items.h"
#include "assets/asset_names.h"
#include "platform/platform.h"
#include "world/view.h"

namespace actors {

void DrawWheelbarrow() {
    int frame = PushingBarrow == 1 ? 1 + PushFrame : 0;
    platform::DrawFrame(assets::kWheelbarrowSheet, world::ScreenX(BarrowX), BarrowY, frame);
}

}  // namespace actors
