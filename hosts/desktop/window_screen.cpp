/*
 * Runs the game in an SDL window: events become calls on the engine, and the engine's frames are
 * shown. Events taken from the queue go through deliver(), which changes mouse points into
 * renderer pixels and key presses into Key values. present() and screenshot() share one drawing
 * path, from the engine through painter_ into renderer_. While minimised_ is set, present() draws
 * nothing. With no display or no window, the constructor throws RenderError.
 */
#include <SDL.h>

#include "hosts/desktop/screen.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"

namespace mg::desktop {
namespace {

// The largest 16:9 window that leaves some of the desktop around it.
Vec2 fittedSize(Orientation orientation) {
    // These bounds stand if SDL cannot give the real ones, since the result of the call is not
    // looked at.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 phone = turned({1080, 1920}, orientation);
    // On a 1280 by 720 desktop, portrait is held by its height: 0.88 * 720 / 1920 = 0.33, which
    // gives 356 by 634. Landscape is held by its width and gives 1088 by 612. The 1.0 keeps a
    // large desktop from stretching the window past 1080 by 1920.
    const Vec2 size = phone * std::min({0.85f * desktop.w / phone.x, 0.88f * desktop.h / phone.y, 1.0f});
    return {std::round(size.x), std::round(size.y)};
}

std::optional<Key> keyOf(const SDL_Keysym& key) {
    const bool command = key.mod & (KMOD_CTRL | KMOD_GUI);
    // A plain V or A falls through to the default and gives no key; typed letters arrive as
    // SDL_TEXTINPUT instead.
    if (command && key.sym == SDLK_v) return Key::Paste;
    if (command && key.sym == SDLK_a) return Key::SelectAll;
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Back;
        default: return {};
    }
}

class Window {
public:
    explicit Window(Vec2 size) {
        handle_ = SDL_CreateWindow("Mini-games", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        // The destructor does not run after this throw, so it never sees a null handle.
        if (!handle_) throw RenderError(std::string("cannot open a window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(handle_, 64, 64);
    }
    Window(const Window&) = delete;
    ~Window() { SDL_DestroyWindow(handle_); }

    operator SDL_Window*() const { return handle_; }

private:
    SDL_Window* handle_;
};

struct Video {
    Video() {
        // SDL would otherwise turn SIGINT and SIGTERM into SDL_QUIT events. It reads the hint
        // while starting, so this must come before the subsystem does.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
        // A driver that shows nothing is accepted when SDL_VIDEODRIVER is set, because then it was
        // asked for.
        if (!started || ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER"))) {
            throw RenderError("there is no display to open a window on; --headless runs without one");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class WindowScreen : public Screen {
public:
    // A size from the caller fixes the window for good. fittedSize() runs even then, as value_or()
    // has its argument worked out first, so video_ and orientation_ must be ready before window_.
    explicit WindowScreen(std::optional<Vec2> size)
        : turns_(!size), window_(size.value_or(fittedSize(orientation_))), renderer_(window_) {}

    Vec2 size() const override { return renderer_.size(); }

    void setOrientation(Orientation orientation) override {
        // The exchange stores the new orientation and compares the old one, so repeating a request
        // does not undo the user's own resizing.
        if (!turns_ || std::exchange(orientation_, orientation) == orientation) return;
        const Vec2 size = fittedSize(orientation);
        SDL_SetWindowSize(window_, size.x, size.y);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

    bool deliverInput(Engine& engine) override {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            // Events queued behind the quit are left undelivered.
            if (event.type == SDL_QUIT) return false;
            deliver(event, engine);
        }
        return true;
    }

    void present(Engine& engine) override {
        if (minimised_) return;
        draw(engine);
        renderer_.present();
    }

    void screenshot(Engine& engine, const std::string& file) override {
        // Draws a frame of its own, so it does not depend on present() having run, even while
        // minimised.
        draw(engine);
        renderer_.screenshot(file);
    }

    float refreshRate() const override {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
        // A rate of 0 means that SDL does not know it, and the zeroed mode gives the same when the
        // query fails; both fall back on 60.
        return mode.refresh_rate > 0 ? mode.refresh_rate : Screen::refreshRate();
    }

    std::string clipboard() override {
        // SDL allocates this text, so it has to go back through SDL_free rather than delete.
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void setClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    void setKeepAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
    void openUrl(const std::string& url) override { SDL_OpenURL(url.c_str()); }

private:
    void draw(Engine& engine) {
        engine.paint(painter_);
        renderer_.draw(painter_);
    }

    // The mouse counts in points, of which a dense display has fewer than pixels.
    Vec2 pixelAt(int x, int y) const {
        // Starts at 1 so that the division below holds even if SDL leaves it untouched.
        int width = 1;
        SDL_GetWindowSize(window_, &width, nullptr);
        // The half aims at the middle of the point. In a window 400 points and 800 pixels wide, x
        // = 10 becomes 10.5 * 2 = 21. The one ratio serves both axes.
        return Vec2{x + 0.5f, y + 0.5f} * (size().x / width);
    }

    void deliver(const SDL_Event& event, Engine& engine) {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) engine.pointerDown(pixelAt(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) engine.pointerUp(pixelAt(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                // Kept even when no button is down, because scrolling is delivered at this place.
                mouse_ = pixelAt(event.motion.x, event.motion.y);
                if (event.motion.state & SDL_BUTTON_LMASK) engine.pointerMove(mouse_);
                break;
            case SDL_MOUSEWHEEL: engine.scroll(mouse_, event.wheel.preciseY); break;
            case SDL_TEXTINPUT: engine.typeText(event.text.text); break;
            case SDL_KEYDOWN: {
                const std::optional<Key> key = keyOf(event.key.keysym);
                // Holding Escape goes back once, not once for each repeat; the other keys do
                // repeat.
                if (key && !(key == Key::Back && event.key.repeat)) engine.pressKey(*key);
                break;
            }
            case SDL_WINDOWEVENT: {
                // Read from the window's flags rather than from the event, so any window event
                // brings it up to date. The engine hears of it only when it changes.
                const bool minimised = SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED;
                if (std::exchange(minimised_, minimised) != minimised) engine.setPaused(minimised);
                break;
            }
            // After a device reset SDL's textures are gone and have to be made again.
            case SDL_RENDER_DEVICE_RESET: renderer_.forgetTextures(); break;
            default: break;
        }
    }

    // The order matters: the video must start before the window opens, and the renderer needs the
    // window. Destruction runs the other way, so the renderer goes first and the video last.
    Video video_;
    bool turns_;
    Orientation orientation_ = Orientation::Portrait;
    Window window_;
    Painter painter_;
    Renderer renderer_;
    bool minimised_ = false;
    Vec2 mouse_;
};

}  // namespace

std::unique_ptr<Screen> Screen::window(std::optional<Vec2> size) {
    return std::make_unique<WindowScreen>(size);
}

}  // namespace mg::desktop
