/*
 * Loads one crowded scene in two ways: busy with tweens and changing texts, where frame costs are
 * reported, and at rest, where allocations and layouts are counted. The idle test calls frame and
 * paint on the engine itself instead of running the player, so the harness's own work stays out of
 * its counts.
 */
#include "benchmarks/figures.h"
#include "platform/motion/tween.h"
#include "platform/render/painter.h"
#include "platform/ui/text.h"

namespace mg::bench {
namespace {

// Run before counting starts, so that what the first frames allocate or lay out once is left out.
constexpr int kWarmUpFrames = 120;
constexpr int kFrames = 3000;

// 200 tiles of five nodes each, in a grid.
constexpr std::string_view kCrowd = R"xml(
<scene reference="1080 1920">
  <node anchor="fill" layout="grid" columns="10" cell="104 92" spacing="3">
    <repeat count="200">
      <button sprite="ui/panel_small" color="#3450A0">
        <image id="token" sprite="icons/star" size="36" pos="-24 18"/>
        <image sprite="ui/circle" size="28" pos="24 18" color="#FFC93C"/>
        <node anchor="fill-bottom" size="0 40" layout="row">
          <text id="score" text="₹{i}" font="26"/>
        </node>
      </button>
    </repeat>
  </node>
</scene>)xml";

// Asked for its size whenever its row is laid out.
class LayoutProbe : public Widget {
public:
    using Widget::Widget;

    std::optional<Vec2> preferredSize(float) override {
        ++count;
        return {};
    }

    int count = 0;
};

Scene& openCrowd(test::Player& player) {
    player.step();
    return player.engine().openSceneText(kCrowd);
}

TEST(Engine, BusyScene) {
    test::Player player({.frameStep = kSixtieth});
    Scene& scene = openCrowd(player);
    const std::vector<Node*> tokens = scene.root().findAll("token");
    const std::vector<Node*> scores = scene.root().findAll("score");
    // Every second token moves, 100 of the 200. Durations from 0.5 s to 1.49 s keep them from
    // turning round in the same frame.
    for (int i = 0; i < 100; ++i) tweenPosition(*tokens[i * 2], {0, 0}, 0.5f + i / 100.0f).loop(-1, true);
    // An interval of half a frame can come due more than once in a frame. `last` lives on in the
    // mutable lambda, so only the first call with a new frame number gets past the exchange.
    scene.add<Component>().every(kSixtieth / 2, 0, [&, last = -1L]() mutable {
        const long frame = player.engine().clock().frame;
        if (std::exchange(last, frame) == frame) return;
        // Takes texts 0, 4, 8 up to 196. The number contains the frame, so each call sets a string
        // that differs from the one before it.
        for (int i = 0; i < 50; ++i) scores[i * 4]->get<Text>().setText("₹" + std::to_string(frame + i));
    });

    player.measureFrames();
    player.run(kFrames * kSixtieth);
    reportFrames("1,000 nodes, 100 tweens, 50 changing texts", player);
}

TEST(Engine, IdleScene) {
    test::Player player;
    LayoutProbe& probe = openCrowd(player).find("score").parent()->addChild().add<LayoutProbe>();
    Painter painter;
    const auto runFrames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            player.engine().frame(kSixtieth);
            player.engine().paint(painter);
        }
    };
    runFrames(kWarmUpFrames);

    const long allocatedBefore = allocations();
    probe.count = 0;
    runFrames(kFrames);
    // Taken before the first report, whose strings would be counted too.
    const long allocated = allocations() - allocatedBefore;
    report("1,000 nodes at rest: allocations in 3,000 frames", allocated, "", 0);
    report("1,000 nodes at rest: layouts in 3,000 frames", probe.count, "", 0);
}

}  // namespace
}  // namespace mg::bench
