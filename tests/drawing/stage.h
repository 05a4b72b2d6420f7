#pragma once

#include <gmock/gmock.h>

#include "platform/content/bundle.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace mg::test {

inline constexpr Pixel kBlackPixel{0, 0, 0, 255};
inline constexpr Pixel kWhitePixel{255, 255, 255, 255};
inline constexpr Pixel kRedPixel{255, 0, 0, 255};
inline constexpr Pixel kBluePixel{0, 0, 255, 255};

// A black scene of 200 by 200 pixels, a unit a pixel, that holds the given nodes. Its sprites are 40 units square:
// "frame" is blue in a sliced red border of 10, and "checks" has black and white pixels in turn, 400 each way.
class Stage : public Host {
public:
    explicit Stage(std::string_view nodes);

    std::optional<std::string> extra(std::string_view) override { return {}; }
    bool hasExtra(std::string_view) override { return false; }
    void call(std::string_view, const std::vector<HostArgument>&) override {}
    std::string clipboard() override { return clipboardText; }

    template <class T>
    T& find(std::string_view id) {
        return engine.scene()->root().find<T>(id);
    }
    void paint();  // runs a frame first
    Bitmap shoot();
    void tap(Vec2 pixel);

    std::string clipboardText;
    Engine engine;
    Painter painter;
    std::optional<Renderer> renderer;
};

// The box round all that is not black.
Rect inkBounds(const Bitmap& bitmap);

}  // namespace mg::test
