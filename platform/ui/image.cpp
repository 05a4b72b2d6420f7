/*
 * Draws an image as coloured, textured vertices, either as a grid or as a polygon. Image::draw()
 * drops what cannot be seen, fits the box and chooses between the two ways of ImageMesh. The grid
 * crosses two Axis lists, which must first get their stops, then be cut by the fill, and last be
 * softened. Discs and radial fills work out their corners from angles instead. Both ways choose
 * the region for the whole picture's size before they make vertices, because the region turns
 * fractions of the picture into places in the atlas.
 */
#include "platform/ui/image.h"

#include <array>

#include "platform/render/shapes.h"
#include "platform/scene/scene.h"

namespace mg {
namespace {

constexpr int kMaxTiles = 64;  // along one axis

// The lines at which an image is cut along one axis, from left to right or from bottom to top.
class Axis {
public:
    // Two stops may share a position: where tiles meet, one ends at fraction 1 and the next begins
    // at 0.
    struct Stop {
        float position;  // the node's units
        float fraction;  // of the picture
        float opacity;
    };

    Axis(float from, float to) : from_(from), to_(to) {}

    void stretch() {
        add(from_, 0);
        add(to_, 1);
    }

    // `before` and `after` are the borders as fractions of a picture that is `length` long when drawn unstretched.
    void slice(float before, float after, float length) {
        // On an axis from 0 to 300, borders of 0.1 and a length of 100 give stops at 0, 10, 290
        // and 300 with fractions 0, 0.1, 0.9 and 1, so the middle alone stretches.
        add(from_, 0);
        if (before + after > 0) {
            add(from_ + before * length, before);
            add(to_ - after * length, 1 - after);
        }
        add(to_, 1);
    }

    void tile(float length, float offset) {
        // Makes tiles longer when they would be too many for the array. The one held back is for
        // an offset, which adds a partial tile.
        length = std::max(length, (to_ - from_) / (kMaxTiles - 1));
        // Keeps the part within one tile, so -0.25 becomes 0.75.
        float fraction = std::isfinite(offset) ? offset - std::floor(offset) : 0;
        float position = from_;
        for (int tile = 0; tile < kMaxTiles && position < to_; ++tile, fraction = 0) {
            // On an axis from 0 to 100, with tiles of 40 and an offset of 0.25, the tiles end at
            // 30, 70 and 100, the last at fraction 0.75.
            const float end = std::min(position + (1 - fraction) * length, to_);
            add(position, fraction);
            add(end, std::min(fraction + (end - position) / length, 1.0f));
            position = end;
        }
    }

    // Keeps what lies between two fractions of its length.
    void keep(float low, float high) {
        // Moves the fraction along with the position, so that the picture is cut off and not
        // squeezed.
        const auto moveTo = [](Stop& stop, const Stop& toward, float position) {
            const float span = toward.position - stop.position;
            if (span != 0) stop.fraction += (toward.fraction - stop.fraction) * (position - stop.position) / span;
            stop.position = position;
        };
        // Stops beyond the new ends are dropped, but two remain, so that both ends have a
        // neighbour to be moved along. Keeping 0 to 0.5 of a stretched axis from 0 to 200 ends it
        // at 100 with fraction 0.5.
        const float start = std::lerp(from_, to_, low);
        const float end = std::lerp(from_, to_, high);
        while (size() > 2 && stops_[first_ + 1].position <= start) ++first_;
        while (size() > 2 && stops_[end_ - 2].position >= end) --end_;
        moveTo(stops_[first_], stops_[first_ + 1], start);
        moveTo(stops_[end_ - 1], stops_[end_ - 2], end);
    }

    // Fades both ends out over a pixel. What is thinner than that becomes fainter instead.
    void soften(float pixel) {
        // Copies, because the loop below changes the stops themselves.
        const Stop first = stops_[first_];
        const Stop last = stops_[end_ - 1];
        const float length = last.position - first.position;
        const float inset = std::min(pixel, length) / 2;
        for (int i = first_; i < end_; ++i) {
            // With a pixel of 1, an axis from 0 to 10 is solid from 0.5 to 9.5 and clear at -0.5
            // and 10.5. One that is 0.4 long gets an opacity of 0.4.
            stops_[i].position = std::min(std::max(stops_[i].position, first.position + inset), last.position - inset);
            stops_[i].opacity = std::min(length / pixel, 1.0f);
        }
        stops_[--first_] = {first.position + inset - pixel, first.fraction, 0};
        stops_[end_++] = {last.position - inset + pixel, last.fraction, 0};
    }

    int size() const { return end_ - first_; }
    std::span<const Stop> stops() const { return std::span(stops_).subspan(first_, size()); }

private:
    void add(float position, float fraction) { stops_[end_++] = {position, fraction, 1}; }

    float from_;
    float to_;
    // Two stops for each tile and one more at either end for soften(), which therefore may run
    // once on an axis.
    std::array<Stop, 2 * kMaxTiles + 2> stops_;
    int first_ = 1;  // leaves room for soften()
    int end_ = 1;
};

Rect centered(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
}

// One drawing of an image.
class ImageMesh {
public:
    ImageMesh(Painter& painter, const Image& image, Rect box)
        : painter_(painter),
          image_(image),
          style_(image.style),
          sprite_(image.sprite()),
          box_(box),
          scale_(painter.pixelsPerUnit()),
          ink_(painter.ink(image.color(), style_.additive)) {}

    void drawGrid() {
        Axis across(box_.min.x, box_.max.x);
        Axis up(box_.min.y, box_.max.y);
        // The picture is chosen by its full size, before a fill shortens the axes, so the amount
        // has no say in it.
        chooseRegion(cut(across, up));
        const float amount = image_.fillAmount();
        if (style_.fill == Fill::Left) across.keep(0, amount);
        if (style_.fill == Fill::Right) across.keep(1 - amount, 1);
        if (style_.fill == Fill::Bottom) up.keep(0, amount);
        if (style_.fill == Fill::Top) up.keep(1 - amount, 1);

        // Upright edges stay hard, so that images side by side leave no seam.
        const bool turned = !painter_.isUpright();
        // Thin boxes are softened even when upright, since hard edges less than a pixel apart can
        // fall between pixel centres and draw nothing.
        const Vec2 pixels = box_.size() * scale_;
        if (turned || pixels.x < 2) across.soften(1 / scale_.x);
        if (turned || pixels.y < 2) up.soften(1 / scale_.y);

        auto& grid = painter_.scratch();
        for (const Axis::Stop& y : up.stops()) {
            const Pixel ink = inkAt(y.position);
            for (const Axis::Stop& x : across.stops()) {
                const float opacity = x.opacity * y.opacity;
                // Positions run up but the picture's fractions run down, hence 1 - y.fraction.
                grid.push_back({painter_.toScreen()({x.position, y.position}), region_.at({x.fraction, 1 - y.fraction}),
                                opacity < 1 ? faded(ink, opacity) : ink});
            }
        }
        painter_.addGrid(region_.page, grid, across.size());
    }

    // A disc or the whole box, or the sector of either that a radial fill leaves.
    void drawSector(float degrees, bool clockwise) {
        Vec2 half = box_.size() / 2;
        Vec2 picture = box_.size();
        if (style_.round) {
            half.x = half.y = std::min(half.x, half.y);
            // The picture's shorter side spans the disc and the longer one is cropped: for a
            // radius of 25, a picture of 200 by 100 is taken as 100 by 50.
            if (sprite_) picture = sprite_->size() * (2 * half.x / std::min(sprite_->size().x, sprite_->size().y));
        }
        chooseRegion(picture);

        std::array<Vertex, kMaxPolygonCorners> corners;
        size_t count = 0;
        const auto add = [&](Vec2 offset) {
            const Vec2 point = box_.center() + offset;
            const Vec2 fraction{std::clamp(0.5f + offset.x / picture.x, 0.0f, 1.0f),
                                std::clamp(0.5f - offset.y / picture.y, 0.0f, 1.0f)};
            corners[count++] = {painter_.toScreen()(point), region_.at(fraction), inkAt(point.y)};
        };
        const auto addRim = [&](float angle) {
            const Vec2 ray = direction(90 + (clockwise ? -angle : angle));
            // For a box, dividing by the larger part takes the ray out to the edge of a square,
            // which half then stretches. So 45 degrees meets a corner whatever the box's shape.
            add(ray * half / (style_.round ? 1 : std::max(std::abs(ray.x), std::abs(ray.y))));
        };

        const bool whole = degrees >= 360;
        // A sector has the centre as its first corner; a whole shape is its rim alone.
        if (!whole) add({});
        if (style_.round) {
            const int steps = arcSteps(half.x * std::max(scale_.x, scale_.y), degrees);
            for (int step = 0; step < steps; ++step) addRim(degrees * step / steps);
        } else {
            addRim(0);
            // The corners of the box lie at 45, 135, 225 and 315. A half turn gets the centre and
            // then 0, 45, 135 and 180.
            for (float corner = 45; corner < degrees; corner += 90) addRim(corner);
        }
        // For a whole shape this would repeat the first corner.
        if (!whole) addRim(degrees);
        addSmoothPolygon(painter_, region_.page, std::span(corners).first(count));
    }

private:
    // Returns the size at which the picture as a whole shows.
    Vec2 cut(Axis& across, Axis& up) const {
        const Vec2 offset = image_.textureOffset();
        // An offset without tiling uses one tile as large as the box, so the picture wraps around
        // within it. This comes before any slicing.
        if (sprite_ && (style_.tiled || offset != Vec2{})) {
            const Vec2 tile = style_.tiled ? sprite_->size() : box_.size();
            across.tile(tile.x, offset.x);
            up.tile(tile.y, offset.y);
            return tile;
        }

        // Without a sprite the borders are zero and the next test returns, so the code after it
        // can use sprite_ freely.
        const Insets slice = sprite_ ? sprite_->slice() : Insets{};
        const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};
        if (borders == Vec2{} || style_.keepAspect) {
            across.stretch();
            up.stretch();
            return box_.size();
        }
        // Both axes shrink alike, so that round corners stay round.
        float scale = std::max(style_.sliceScale, 0.0f);
        // Borders of 80 together in a box 40 wide bring the scale down to 0.5, so that they meet
        // and do not overlap.
        if (borders.x > 0) scale = std::min(scale, box_.size().x / borders.x);
        if (borders.y > 0) scale = std::min(scale, box_.size().y / borders.y);
        const Vec2 size = sprite_->size();
        across.slice(slice.left / size.x, slice.right / size.x, size.x * scale);
        up.slice(slice.bottom / size.y, slice.top / size.y, size.y * scale);
        // An axis without borders was simply stretched, so the picture is as long as the box
        // there.
        return {borders.x > 0 ? size.x * scale : box_.size().x, borders.y > 0 ? size.y * scale : box_.size().y};
    }

    void chooseRegion(Vec2 shownSize) {
        region_ = sprite_ ? painter_.atlas().picture(sprite_, shownSize * scale_) : painter_.atlas().white();
    }

    Pixel inkAt(float y) const {
        if (!style_.bottomColor) return ink_;
        // Clamped because softened edges lie a little outside the box. The bottom gets bottomColor
        // and the top the image's own colour.
        const float height = std::clamp((y - box_.min.y) / box_.size().y, 0.0f, 1.0f);
        return painter_.ink(lerp(*style_.bottomColor, image_.color(), height), style_.additive);
    }

    Painter& painter_;
    const Image& image_;
    const Image::Style& style_;
    const Sprite& sprite_;
    Rect box_;
    Vec2 scale_;
    Pixel ink_;
    Region region_;
};

}  // namespace

void Image::setSprite(Sprite sprite) {
    // The layout depends on the picture's size, so a swap for one of equal size leaves it valid.
    // Both comparisons must come before the move.
    const bool resized = !sprite || !sprite_ || sprite->size() != sprite_->size();
    const bool changed = sprite != sprite_;
    sprite_ = std::move(sprite);
    if (changed && resized) node().invalidateLayout();
}

void Image::setSprite(std::string_view name) {
    setSprite(scene().sprite(name));
}

void Image::setFillAmount(float amount) {
    fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::draw(Painter& painter) {
    Rect box = node().rect();
    // Put this way round, the test also turns away a size that is NaN.
    if (!(box.size().x > 0 && box.size().y > 0) || !painter.isVisible(box)) return;
    // With a gradient, a clear top colour is not enough to skip the drawing; the bottom must be
    // clear too.
    if (color_.a <= 0 && style.bottomColor.value_or(kClear).a <= 0) return;
    if (style.fill != Fill::None && fillAmount_ == 0) return;

    if (sprite_ && style.keepAspect && !style.round) {
        const Vec2 size = sprite_->size();
        // The largest size that fits: a picture of 200 by 100 in a box of 100 by 100 becomes 100
        // by 50. Round images are cropped in drawSector() instead.
        box = centered(box.center(), size * std::min(box.size().x / size.x, box.size().y / size.y));
    }
    // A full radial fill goes back to the grid, where slices and tiles work.
    const bool radial = (style.fill == Fill::Clockwise || style.fill == Fill::CounterClockwise) && fillAmount_ < 1;
    ImageMesh mesh(painter, *this, box);
    if (radial || style.round) {
        mesh.drawSector(radial ? 360 * fillAmount_ : 360, style.fill == Fill::Clockwise);
    } else {
        mesh.drawGrid();
    }
}

std::optional<Vec2> Image::preferredSize(float) {
    if (!sprite_) return {};
    return sprite_->size();
}

void Image::copyTo(Node& clone) const {
    Image& copy = clone.add<Image>();
    copy.style = style;
    copy.sprite_ = sprite_;
    copy.color_ = color_;
    copy.fillAmount_ = fillAmount_;
    copy.textureOffset_ = textureOffset_;
}

}  // namespace mg
