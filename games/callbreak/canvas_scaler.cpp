#include "games/callbreak/canvas_scaler.h"

#include "platform/scene/engine.h"

namespace mg::callbreak {
namespace {

constexpr Vec2 kSmallestTablet{800, 1200};  // pixels

}  // namespace

void CanvasScaler::scale() {
    const Vec2 screen = engine().screenSize();
    const Vec2 reference = scene().scaling().reference;
    // A long phone may have a tablet's pixels; matched by its width, it would lose the table's top and bottom.
    const bool isLong = screen.x * reference.y > screen.y * reference.x;
    const bool isPhone = isLong || screen.x < kSmallestTablet.x || screen.y < kSmallestTablet.y;
    log.MyLog(isPhone ? "phone resolution ====================>" : "tablet resolution ===================>");
    scene().setScaling({reference, isPhone ? 1 : 0});
}

}  // namespace mg::callbreak
