/*
 * Sets the host's screen options once, then fits the scene to the screen on construction and after
 * each resize. The screen's shape selects a row of the table, which decides the canvas match and
 * the tablet or phone artwork, and fitTable then scales the table to the resulting canvas.
 */
#include "games/rummy/screens/display_manager.h"

#include <limits>

#include "platform/scene/engine.h"

namespace mg::rummy {
namespace {

constexpr Vec2 kReference{480, 800};
constexpr int kFrameRate = 120;

struct Shape {
    double below;  // width over height
    float match;
    bool isTablet;
};

// The rows must stay in rising order, as the first bound above the ratio wins: 1.6 passes over
// 1.43 and takes the 1.7 row. The infinite last bound ensures that the search finds a row.
constexpr Shape kShapes[] = {
    {1.25f, 1.0f, true},  {1.3f, 0.9f, true},   {1.4f, 0.97f, true},
    {1.43f, 0.8f, true},  {1.7, 1.0f, true},    {2.0f, 0.65f, false},
    {2.3f, 0.58f, false}, {2.5f, 0.61f, false}, {std::numeric_limits<double>::infinity(), 0.65f, false},
};

}  // namespace

DisplayManager::DisplayManager(Node& node) : Component(node) {
    Host& host = engine().host();
    host.setOrientation(Orientation::Landscape);
    host.setKeepAwake(true);
    host.setFrameRate(kFrameRate);
    DisplayManager::onScreenResized();
}

void DisplayManager::onScreenResized() {
    const Vec2 screen = engine().screenSize();
    // Starts from the current match, so a portrait, square or empty screen keeps its previous
    // match and artwork.
    CanvasScaling scaling{kReference, scene().scaling().match};
    if (screen.y > 0 && screen.y < screen.x) {
        const float ratio = screen.x / screen.y;
        const Shape& shape = *std::ranges::find_if(kShapes, [&](const Shape& s) { return ratio < s.below; });
        scaling.match = shape.match;
        backgroundImage.setSprite(backgroundImage.node().data(shape.isTablet ? "tablet" : "phone"));
        girlImageGO.setActive(shape.isTablet);
    }
    scene().setScaling(scaling);
    fitTable();
}

// The table is drawn in the finer units of the shared controls, and covers the canvas with nothing cut off.
void DisplayManager::fitTable() {
    const Vec2 canvas = scene().root().size();
    const float scale = std::min({largestScale_, canvas.x / leastSize_.x, canvas.y / leastSize_.y});
    // A canvas without width or height gives a scale of 0, which must not reach the division
    // below.
    if (!(scale > 0)) return;
    gamePlayCanvas.setScale(scale);
    // With a least size of 1000 by 500, a largest scale of 1 and a canvas of 800 by 480, the scale
    // is 0.8 and the size 1000 by 600, which covers the canvas exactly.
    gamePlayCanvas.setSize(canvas / scale);
}

}  // namespace mg::rummy
