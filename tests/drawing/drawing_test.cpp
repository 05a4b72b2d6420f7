/*
 * Builds small scenes from markup, paints them through a Stage and checks single pixels, the box
 * round the ink or the number of draw calls. A scene unit is one pixel here, but scene positions
 * count from the centre with y upwards, while pixels count from the top left with y downwards:
 * pos="50 0" is pixel (150, 100). Expected colours follow from the sprites that Stage makes, so a
 * change to those changes the numbers here.
 */
#include <limits>

#include "platform/ui/image.h"
#include "platform/ui/line.h"
#include "platform/ui/particles.h"
#include "platform/ui/text.h"
#include "stage.h"

namespace mg::test {
namespace {

TEST(Drawing, ImagesPutTheRightColourInTheRightPlace) {
    struct Probe {
        int x, y;
        Pixel color;
    };
    // The probes sit where a likely mistake would change the colour. The sliced frame keeps its
    // border of 10 at size 200, so x = 25 is blue; plain stretching would widen the border to 50.
    // With keep-aspect the whole picture is scaled to 80 square, from 60 to 140, and its border to
    // 20, so x = 75 is red. Tiles repeat the border too, so a new one starts red at x = 80.
    const std::pair<const char*, std::vector<Probe>> cases[] = {
        {R"(sprite="frame" size="200")", {{8, 100, kRedPixel}, {25, 100, kBluePixel}, {199, 199, kRedPixel}}},
        {R"(sprite="frame" size="200 10")", {{3, 100, kRedPixel}, {100, 96, kRedPixel}, {100, 94, kBlackPixel}}},
        {R"(sprite="frame" size="200" fill="left" amount="0.5")",
         {{8, 100, kRedPixel}, {98, 100, kBluePixel}, {101, 100, kBlackPixel}}},
        {R"(size="200" fill="top" amount="0.25")", {{100, 48, kWhitePixel}, {100, 52, kBlackPixel}}},
        {R"(size="200" fill="clockwise" amount="0.25")",
         {{195, 5, kWhitePixel}, {95, 50, kBlackPixel}, {150, 105, kBlackPixel}}},
        {R"(size="200" round="true" fill="counter-clockwise" amount="0.5")",
         {{50, 150, kWhitePixel}, {5, 5, kBlackPixel}, {150, 100, kBlackPixel}}},
        {R"(sprite="frame" size="200" tiled="true")", {{60, 180, kBluePixel}, {80, 180, kRedPixel}}},
        {R"(sprite="frame" size="200 80" keep-aspect="true")", {{55, 100, kBlackPixel}, {75, 100, kRedPixel}}},
    };
    for (const auto& [attributes, probes] : cases) {
        const Bitmap shot = Stage(std::string("<image ") + attributes + "/>").shoot();
        for (const auto& [x, y, color] : probes)
            EXPECT_EQ(shot.at(x, y), color) << attributes << " at " << x << ' ' << y;
    }
}

TEST(Drawing, BlendsAddsAndClips) {
    const Bitmap shot = Stage(R"(<image size="200" color="#0000FF"/>
        <image size="50" pos="-50 0" color="#FF0000" additive="true"/>
        <node size="20" pos="50 0" clip="true" alpha="0.5"><image size="200"/></node>)")
                            .shoot();
    EXPECT_EQ(shot.at(50, 100), (Pixel{255, 0, 255, 255}));
    // White at half alpha over blue gives a red of 127.5. The clipping node spans 140 to 160, so
    // 161 keeps the blue.
    EXPECT_NEAR(shot.at(150, 100).r, 128, 2);
    EXPECT_EQ(shot.at(161, 100), kBluePixel);
}

TEST(Drawing, APictureShownSmallDoesNotShimmer) {
    const Bitmap shot = Stage(R"(<image sprite="checks" size="37"/>)").shoot();
    // Each screen pixel covers nearly 11 picture pixels each way, so it must come out as their
    // mean, not as one black or white sample. The picture spans 81.5 to 118.5, and the loop stays
    // inside.
    for (int x = 84; x < 116; ++x) EXPECT_NEAR(shot.at(x, x).g, 128, 4);
}

TEST(Drawing, ATranslucentLineIsEvenThroughItsJoins) {
    Stage stage(R"(<line id="line" width="20" color="#FFFFFF80"/>)");
    // The doubled point makes a piece of no length, which must not upset the join. Pieces blended
    // one over another would reach about 192 where they overlap. The join is round with a radius
    // of 10: (105, 105) lies about 8 from the corner and is covered, (109, 109) lies about 13 away
    // and is not.
    stage.find<Line>("line").points = {{-80, 0}, {0, 0}, {0, 0}, {0, 80}, {60, 20}};
    const Bitmap shot = stage.shoot();
    EXPECT_NEAR(std::ranges::max(shot.pixels, {}, &Pixel::r).r, 128, 2);
    EXPECT_NEAR(shot.at(105, 105).r, 128, 2);
    EXPECT_EQ(shot.at(109, 109), kBlackPixel);
}

TEST(Drawing, TextIsCentredByItsCapitalsInAnyUnits) {
    const Rect canvas = inkBounds(Stage(R"(<text text="HOH" font="40" size="180 32"/>)").shoot());
    EXPECT_NEAR(canvas.center().x, 100, 1);
    EXPECT_NEAR(canvas.center().y, 100, 1);
    EXPECT_NEAR(canvas.size().y, 29, 1);
    // All sizes are a twentieth of those above, so a world unit must come out as 20 pixels and the
    // ink must match exactly.
    EXPECT_EQ(inkBounds(Stage(R"(<node space="world"><text text="HOH" font="2" size="9 1.6"/></node>)").shoot()),
              canvas);
}

TEST(Drawing, LongTextStaysInItsRectangle) {
    for (const char* wrap : {"true", "false"}) {
        Stage stage(std::string(R"(<text id="t" font="30" size="120 60" wrap=")") + wrap + "\"/>");
        stage.find<Text>("t").setText(
            "<sprite=0> Far too many words to fit 😀 in so small a box, however small they get");
        const Rect ink = inkBounds(stage.shoot());
        // The box spans 40 to 160 by 70 to 130; one pixel more is allowed for soft edges.
        EXPECT_TRUE(ink.min.x >= 39 && ink.max.x <= 161 && ink.min.y >= 69 && ink.max.y <= 131) << wrap;
        EXPECT_TRUE(stage.find<Text>("t").isCut());
    }
}

TEST(Drawing, AbsurdValuesDrawNothingHarmful) {
    Stage stage(R"(<text id="t" text="a😀&lt;sprite=0>" outline="#FF0000" size="100"/><line id="l"/>
                   <image id="i" sprite="frame" tiled="true"/><image id="r" sprite="frame" round="true"/>)");
    using Limits = std::numeric_limits<float>;
    // One stage serves all the values, so whatever a bad value leaves behind is carried into the
    // next round.
    for (const float value : {0.0f, -3.0f, 1e-20f, 1e5f, 1e30f, Limits::infinity(), Limits::quiet_NaN()}) {
        stage.find<Text>("t").setStyle({.fontSize = value, .outline = kRed, .outlineWidth = value});
        stage.find<Image>("i").setTextureOffset({value, 0.5f});
        stage.find<Image>("i").node().setSize({value, 50});
        stage.find<Image>("r").node().setScale(value);
        Line& line = stage.find<Line>("l");
        line.points = {{0, 0}, {value, 5}, {9, 9}};
        line.dash = line.startWidth = value;
        EXPECT_NO_THROW(stage.shoot()) << value;
    }
}

TEST(Drawing, AMixedScreenIsOneDrawCallAndAScaleTweenKeepsItSo) {
    Stage stage(R"(<repeat count="20"><image sprite="frame" pos="{i} 0"/><image size="9" round="true"/>
        <text id="t" text="The quick brown fox ₹{i} राम 😀" outline="#000000" font="12"/></repeat>)");
    // Steps of 2 per cent give about 270 scales, and the glyphs needed at each must still fit in
    // one draw call.
    for (float scale = 0.1f; scale < 20; scale *= 1.02f) {
        stage.find<Text>("t").node().setScale(scale);
        stage.paint();
        ASSERT_EQ(stage.painter.drawCalls(), 1) << scale;
    }
}

TEST(Drawing, AFullAtlasIsRecycledAndEachRendererKeepsUp) {
    Stage stage(R"(<image sprite="frame"/><text text="Hi" pos="0 60"/>)");
    const Bitmap before = stage.shoot();
    // The shift gives each round a key of its own, so every picture is a new one for the atlas.
    // The loop paints without drawing, so the stage's renderer misses all these changes and must
    // catch up in the next shot.
    for (uint64_t key = 0; key < 60; ++key) {
        stage.painter.atlas().addGlyph(key << 56, Bitmap(700, 700), {});
        stage.paint();
        ASSERT_LE(stage.painter.atlas().pageCount(), 2);
    }
    EXPECT_TRUE(stage.shoot().pixels == before.pixels);
    {
        // This renderer has drawn nothing yet and starts at another size, so it must take both the
        // atlas and the screen size from the painter. The first one is then tried again, as the
        // two must not disturb each other.
        Renderer second(Vec2{10, 10});
        second.draw(stage.painter);
        EXPECT_TRUE(second.readPixels().pixels == before.pixels);
    }
    EXPECT_TRUE(stage.shoot().pixels == before.pixels);
}

TEST(Drawing, ParticlesPlayWhenShownAndDieOut) {
    Stage stage(R"(<particles id="p" burst="30" life="0.1 0.2" active="false"/>)");
    Particles& particles = stage.find<Particles>("p");
    for (int round = 0; round < 2; ++round) {
        particles.show();
        // The frame that paint runs first takes 0.02 seconds, less than the shortest life of 0.1,
        // so all 30 still live. The frame of 0.25 below outlasts the longest.
        stage.paint();
        EXPECT_EQ(particles.count(), 30);
        EXPECT_EQ(stage.painter.drawCalls(), 1);
        stage.engine.frame(0.25f);
        EXPECT_FALSE(particles.isPlaying());
        particles.hide();
    }
}

}  // namespace
}  // namespace mg::test
