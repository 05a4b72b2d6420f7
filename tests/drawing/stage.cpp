/*
 * Sets up an engine with a bundle built in memory, whose one scene holds the nodes under test, and
 * runs it by hand in frames of 0.02 seconds. A shot runs a frame, paints, draws and reads the
 * pixels back, so changes made to nodes beforehand show in it.
 */
#include "stage.h"

namespace mg::test {
namespace {

std::string pattern(int side, auto pixelAt) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) bitmap.at(x, y) = pixelAt(x, y);
    }
    return bitmap.toPng();
}

}  // namespace

Stage::Stage(std::string_view nodes)
    : engine(*this, {.dataPath = testing::TempDir(), .builtinPath = MINIGAMES_BUILTIN_DIR, .screenSize = {200, 200}}) {
    // Measures the distance to the nearest edge: (5, 20) gives 5 and is red, (20, 20) gives 19 and
    // is blue.
    const auto frame = [](int x, int y) { return std::min({x, y, 39 - x, 39 - y}) < 10 ? kRedPixel : kBluePixel; };
    const auto checks = [](int x, int y) { return (x + y) % 2 ? kWhitePixel : kBlackPixel; };
    const auto bundle = Bundle::fromFiles({
        {"manifest.json", R"({"name":"stage","scenes":["scenes/Stage.xml"],"images":{
            "frame":{"file":"frame.png","width":40,"height":40,"slice":[10,10,10,10]},
            "checks":{"file":"checks.png","width":40,"height":40}}})"},
        {"scenes/Stage.xml",
         R"(<scene reference="200 200" background="#000000" glyphs="frame">)" + std::string(nodes) + "</scene>"},
        {"frame.png", pattern(40, frame)},
        {"checks.png", pattern(400, checks)},
    });
    engine.registerScene("Stage", [](Scene&) {});
    engine.openScene(bundle, "Stage");
    // Tests look up nodes right after construction, before any paint.
    engine.frame(0.02f);
}

void Stage::paint() {
    engine.frame(0.02f);
    engine.paint(painter);
}

Bitmap Stage::shoot() {
    paint();
    // Made at the first shot and then kept, so tests that only paint never create one.
    if (!renderer) renderer.emplace(engine.screenSize());
    renderer->draw(painter);
    return renderer->readPixels();
}

void Stage::tap(Vec2 pixel) {
    engine.pointerDown(pixel);
    // Press and release each get a frame of their own.
    engine.frame(0.02f);
    engine.pointerUp(pixel);
    engine.frame(0.02f);
}

Rect inkBounds(const Bitmap& bitmap) {
    // Starts inside out, so the first inked pixel sets all four sides; a black picture returns it
    // unchanged. The far sides take x + 1 and y + 1: a lone pixel at (3, 4) gives a box from (3,
    // 4) to (4, 5).
    Rect bounds{{1e6f, 1e6f}, {}};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y) == kBlackPixel) continue;
            bounds = {{std::min<float>(bounds.min.x, x), std::min<float>(bounds.min.y, y)},
                      {std::max<float>(bounds.max.x, x + 1), std::max<float>(bounds.max.y, y + 1)}};
        }
    }
    return bounds;
}

}  // namespace mg::test
