/*
 * Stands in for a window where none is wanted: nothing is shown, and the clipboard is a string in
 * memory. The engine is painted only when a screenshot is asked for, through the painter into the
 * renderer and on to the file.
 */
#include "hosts/desktop/screen.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace mg::desktop {
namespace {

constexpr Vec2 kPhone{1080, 1920};

class HeadlessScreen : public Screen {
public:
    explicit HeadlessScreen(std::optional<Vec2> size) : size_(size.value_or(kPhone)), turns_(!size) {}

    Vec2 size() const override { return size_; }
    std::string clipboard() override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }

    void setOrientation(Orientation orientation) override {
        // From 1080 by 1920, landscape gives 1920 by 1080; asking for it again changes nothing.
        if (turns_) size_ = turned(size_, orientation);
    }

    void screenshot(Engine& engine, const std::string& file) override {
        // Made on first use, so a run without screenshots needs no renderer.
        if (!renderer_) renderer_.emplace(size_);
        engine.paint(painter_);
        renderer_->draw(painter_);
        renderer_->screenshot(file);
    }

private:
    Vec2 size_;
    bool turns_;
    std::string clipboard_;
    Painter painter_;
    std::optional<Renderer> renderer_;
};

}  // namespace

std::unique_ptr<Screen> Screen::headless(std::optional<Vec2> size) {
    return std::make_unique<HeadlessScreen>(size);
}

}  // namespace mg::desktop
