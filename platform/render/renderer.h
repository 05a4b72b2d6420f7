#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/base/geometry.h"
#include "platform/content/bitmap.h"

struct SDL_Window;

namespace mg {

class Painter;

struct RenderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns what a Painter collected into pixels. Any number may exist at once, all on one thread. Failures are
// RenderError.
//
//     engine.paint(painter);
//     renderer.draw(painter);
//     renderer.screenshot("frame.png");  // before present(), which leaves the pixels undefined
//     renderer.present();
class Renderer {
public:
    // On a window that outlives it.
    explicit Renderer(SDL_Window* window, bool vsync = true);
    // With no window and no display; it follows the size of the frames that it is given.
    explicit Renderer(Vec2 size);
    ~Renderer();

    void draw(const Painter& painter);
    void present();

    Bitmap readPixels();
    void screenshot(const std::string& file);  // a PNG

    Vec2 size() const;      // pixels
    int drawCalls() const;  // of the last frame; Painter::drawCalls gives the same without drawing
    void forgetTextures();  // after the device was reset

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace mg
