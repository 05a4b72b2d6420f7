/*
 * Ties one running game to its Java module and its drawing surface. Engine actions go through
 * guarded(), which logs what they throw, so nothing escapes into Java. The surface is made at the
 * first draw and follows the engine's screen size from then on.
 */
#include "hosts/jni/session.h"

#include <SDL.h>

#include "platform/json/json.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"

namespace mg::jni {
namespace {

// Runs while host_ is being built, before module_ gets the settings, so they are checked here
// before anything is read from them.
std::string hostPackage(const std::string& settings) {
    Module::checkSettings(settings);
    return Json::parse(settings)["hostPackage"].asText();
}

struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw RenderError(SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* openWindow(Vec2 size) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_RESIZABLE);
    if (!window) throw RenderError(SDL_GetError());
    return window;
}

}  // namespace

// SDL's window, which on Android is the activity's surface. Input does not come this way.
class Session::Surface {
public:
    explicit Surface(Vec2 size) : window_(openWindow(size), SDL_DestroyWindow), renderer_(window_.get()) {}

    void show(Engine& engine) {
        // The queue is emptied at every frame; all but the device reset is dropped.
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.forgetTextures();
        }
        const Vec2 size = engine.screenSize();
        if (renderer_.size() != size) SDL_SetWindowSize(window_.get(), size.x, size.y);
        engine.paint(painter_);
        renderer_.draw(painter_);
        renderer_.present();
    }

private:
    // Declared first so that it starts before the window opens and stops after the renderer and
    // window are gone.
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    Painter painter_;
    Renderer renderer_;
};

Session::Session(JNIEnv* env, jobject gameModule, EngineOptions options, const std::string& settings)
    : host_(env, gameModule, hostPackage(settings)), module_(host_, std::move(options), settings) {}

// Defined here because Surface, which surface_ owns, is complete only in this file.
Session::~Session() = default;

bool Session::guarded(const std::function<void(Engine&)>& action) noexcept {
    Log& log = module_.engine().log();
    try {
        action(module_.engine());
        return true;
    } catch (const std::exception& error) {
        log.warning(error.what());  // not an error, which would be reported a second time
        log.onUnhandled(std::current_exception());
    } catch (...) {
        // What is not a std::exception has no text to warn with, so only the exception itself is
        // handed on.
        log.onUnhandled(std::current_exception());
    }
    return false;
}

bool Session::draw() noexcept {
    try {
        // If this throws, surface_ stays empty and the next draw tries again.
        if (!surface_) surface_ = std::make_unique<Surface>(module_.engine().screenSize());
        surface_->show(module_.engine());
        drawFailed_ = false;
    } catch (...) {
        // Once, not sixty times a second.
        if (!std::exchange(drawFailed_, true)) guarded([](Engine&) { throw; });
    }
    return !drawFailed_;
}

}  // namespace mg::jni
