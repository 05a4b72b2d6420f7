#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/geometry.h"
#include "platform/host/host.h"

namespace mg {
class Engine;
}

namespace mg::desktop {

// Where frames go and input comes from. Without a fixed size it turns with the scene, as a phone's does.
class Screen {
public:
    static std::unique_ptr<Screen> window(std::optional<Vec2> size);
    static std::unique_ptr<Screen> headless(std::optional<Vec2> size);
    virtual ~Screen() = default;

    virtual Vec2 size() const = 0;  // pixels
    virtual void setOrientation(Orientation orientation) = 0;
    virtual void screenshot(Engine& engine, const std::string& file) = 0;
    virtual std::string clipboard() = 0;
    virtual void setClipboard(const std::string& text) = 0;

    // Passes on what the user has done. False once the window is closed.
    virtual bool deliverInput(Engine&) { return true; }
    virtual void present(Engine&) {}
    virtual float refreshRate() const { return 60; }
    virtual void setKeepAwake(bool /*awake*/) {}
    virtual void openUrl(const std::string& /*url*/) {}
};

// The same sides, the way round that the orientation asks for.
inline Vec2 turned(Vec2 size, Orientation orientation) {
    return (size.x > size.y) == (orientation == Orientation::Landscape) ? size : Vec2{size.y, size.x};
}

}  // namespace mg::desktop
