#include "hosts/desktop/app.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "hosts/desktop/arguments.h"
#include "hosts/desktop/control.h"
#include "module/module.h"

namespace mg::desktop {
namespace {

using Seconds = std::chrono::duration<float>;
using SteadyClock = std::chrono::steady_clock;

std::atomic<bool> interrupted;

// Leaving by way of the destructors lets the last events reach the server. A second signal does not wait for that.
void catchSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, [](int caught) {
            interrupted = true;
            std::signal(caught, SIG_DFL);
        });
    }
}

std::string builtinPath() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("builtin");
}

void runFrames(Engine& engine, DesktopHost& host, Screen& screen, Control* control) {
    for (auto last = SteadyClock::now(); !engine.hasQuit() && !interrupted && screen.deliverInput(engine);) {
        if (control) control->beforeFrame();
        // Read after the command, which may take a while (a screenshot): the frame then stands for that time too, and
        // what came in meanwhile is not taken to have come before it.
        const auto now = SteadyClock::now();
        engine.frame(Seconds(now - std::exchange(last, now)).count());
        if (screen.size() != engine.screenSize()) engine.resize(screen.size());
        if (control) control->afterFrame();
        if (control && control->isOver()) return;
        screen.present(engine);
        // A little short of a frame, so that where present() waits for the display, this never makes it miss one.
        std::this_thread::sleep_for(Seconds(host.frameSeconds() * 0.95f) - (SteadyClock::now() - now));
    }
}

}  // namespace

int run(const std::vector<std::string>& words, const std::function<void(Engine&)>& prepare) {
    try {
        const Arguments arguments = Arguments::parse(words);
        if (arguments.help) return std::fputs(Arguments::usage(), stdout) < 0;
        Module::checkSettings(arguments.settings);
        catchSignals();

        const auto screen = arguments.headless ? Screen::headless(arguments.size) : Screen::window(arguments.size);
        DesktopHost host(arguments.record, *screen);
        Module module(host,
                      {.dataPath = arguments.dataDir,
                       .builtinPath = builtinPath(),
                       .screenSize = screen->size(),
                       .audio = arguments.headless ? AudioOutput::None : AudioOutput::Device},
                      arguments.settings);
        if (prepare) prepare(module.engine());
        Control control(module.engine(), host, *screen);
        runFrames(module.engine(), host, *screen, arguments.control ? &control : nullptr);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "minigames-host: %s\n", error.what());
        return 2;
    }
}

}  // namespace mg::desktop
