/*
 * Gathers a frame's shapes into one vertex array and one index array, cut into batches that each
 * become a draw call. After begin(), the drawing calls read whatever placement and clip were set
 * last. addQuad() carries a box to the screen and feeds addGrid(), which drops what the clip
 * hides, gets a batch from batchFor() and appends. Only the last batch may grow, because its
 * vertices and indices must stay contiguous at the ends of the arrays.
 */
#include "platform/render/painter.h"

#include <cmath>

namespace mg {
namespace {

// Beyond this a float no longer tells pixels apart.
constexpr float kFarthestPixel = 1e7f;

// Written so that what is not a number gives 0.
float unit(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

bool encloses(Rect outer, Rect inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

}  // namespace

void Painter::begin(Vec2 screenSize, Color background) {
    screenSize_ = screenSize;
    background_ = background;
    clip_ = {{}, screenSize};
    setPlacement({}, 1);
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    atlas_.beginFrame();
}

void Painter::setClip(Rect pixels) {
    const auto onScreen = [this](Vec2 p) {
        // Clamps to the screen and rounds to whole pixels: on a screen 800 wide, -20 becomes 0,
        // 400.4 becomes 400 and 900 becomes 800. A screen of zero size yields 0 instead of NaN.
        return Vec2{std::round(unit(p.x / screenSize_.x) * screenSize_.x),
                    std::round(unit(p.y / screenSize_.y) * screenSize_.y)};
    };
    clip_ = {onScreen(pixels.min), onScreen(pixels.max)};
    // An empty clip moves to a point that no accepted shape can reach, since addGrid() takes only
    // vertices nearer than kFarthestPixel.
    if (clip_.size().x <= 0 || clip_.size().y <= 0) clip_ = {{-kFarthestPixel, 0}, {-kFarthestPixel, 0}};
}

bool Painter::isUpright() const {
    constexpr float kSlope = 1e-4f;
    return std::abs(toScreen_.x.y) <= std::abs(toScreen_.x.x) * kSlope &&
           std::abs(toScreen_.y.x) <= std::abs(toScreen_.y.y) * kSlope;
}

bool Painter::isVisible(Rect box) const {
    const Vec2 across = toScreen_.x * box.size().x;
    const Vec2 up = toScreen_.y * box.size().y;
    // Half the size of the upright box around the placed one: across (30, 40) and up (-40, 30)
    // give a reach of (35, 35). NaN fails the comparisons below, so it counts as hidden.
    const Vec2 reach = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} / 2;
    const Vec2 center = toScreen_(box.center());
    return alpha_ > 0 && reach.x > 0 && reach.y > 0 && reach.x + reach.y < kFarthestPixel &&
           clip_.overlaps({center - reach, center + reach});
}

Pixel Painter::ink(Color color, bool additive) const {
    // Colours are premultiplied: red at half opacity becomes (128, 0, 0, 128). Additive ink has
    // alpha 0, so blending dims nothing beneath it.
    const float alpha = unit(color.a * alpha_) * 255;
    const auto byte = [alpha](float channel) { return static_cast<uint8_t>(std::lround(unit(channel) * alpha)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

void Painter::addQuad(const Region& region, Rect box, Pixel color) {
    const Rect uv = region.uv;
    const Vertex corners[] = {{toScreen_({box.min.x, box.max.y}), uv.min, color},
                              {toScreen_(box.max), {uv.max.x, uv.min.y}, color},
                              {toScreen_(box.min), {uv.min.x, uv.max.y}, color},
                              {toScreen_({box.max.x, box.min.y}), uv.max, color}};
    addGrid(region.page, corners, 2);
}

void Painter::addGrid(const AtlasPage* page, std::span<const Vertex> vertices, int columns) {
    const int count = static_cast<int>(vertices.size());
    if (!page || count < 2 * columns) return;

    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        const Vec2 p = vertex.position;
        // Negated so that NaN is caught too; one bad vertex drops the whole grid.
        if (!(std::abs(p.x) + std::abs(p.y) < kFarthestPixel)) return;
        bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                  {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
    }
    if (!clip_.overlaps(bounds)) return;

    // Must come before the insertion, because a new batch takes the present array sizes as its
    // start.
    Batch& batch = batchFor(page, bounds);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    for (int row = 0; row + columns < count; row += columns) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int a = batch.vertexCount + row + column;
            const int b = a + columns;
            // Two triangles a cell; four vertices in two columns give 0, 1, 2 and 1, 3, 2.
            for (const int index : {a, a + 1, b, a + 1, b + 1, b}) indices_.push_back(index);
        }
    }
    batch.vertexCount += count;
    batch.indexCount = static_cast<int>(indices_.size()) - batch.firstIndex;
}

std::vector<Vertex>& Painter::scratch() {
    scratch_.clear();
    return scratch_;
}

Painter::Batch& Painter::batchFor(const AtlasPage* page, Rect bounds) {
    const bool uncut = encloses(clip_, bounds);
    if (!batches_.empty() && batches_.back().page == page) {
        Batch& last = batches_.back();
        // A shape that neither clip cuts looks the same under both, so it can join despite a
        // different clip. Earlier batches are not tried, which keeps the drawing order.
        if (last.clip == clip_ || (uncut && encloses(last.clip, bounds))) return last;
    }
    return batches_.emplace_back(
        Batch{page, clip_, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size())});
}

}  // namespace mg
