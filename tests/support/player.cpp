/*
 * Runs one module against a test host, on a clock, now_, that moves only in frame(), and keeps
 * what the module logs and plays. The waits go through step(), which calls the stepAll hook if
 * there is one, so that a whole match moves, and otherwise this player's own frame(). A frame runs
 * the engine, paints if costs are measured, sits out a bundle load and follows the host's
 * orientation. The module can be killed and started again while the host, the folder and the
 * records stay. audit() searches those records for secrets and unexpected exceptions, in forget()
 * and at the end.
 */
#include "tests/support/player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "module/module.h"
#include "platform/base/strings.h"
#include "platform/cipher/cipher.h"
#include "platform/render/painter.h"

// The module's life, its clock, and what it has done. Eyes and fingers are in player_screen.cpp.
namespace mg::test {
namespace {

constexpr std::string_view kAnalyticsMethod = "CleverTapEvent.fireCleverTapEvent";
constexpr std::string_view kCrashMethod = "FirebaseCrashHandle.logMessage";

// Processor time of this thread alone, so a frame's cost does not grow because other programs or
// threads keep the machine busy.
double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// The keys, the token, and a record that is still encrypted.
std::vector<std::string> secretsOf(const Json& settings, std::string record) {
    std::vector<std::string> secrets;
    // dataKey must stay first: the decryption below takes secrets[0] as its key.
    for (const char* name : {"dataKey", "rummyKey", "apiKey", "apiIv", "developerToken"}) {
        secrets.push_back(settings[name].asText());
    }
    try {
        record = tripleDesDecrypt(base64Decode(secrets.emplace_back(record)), secrets[0], settings["dataIv"].asText());
    } catch (const CipherError&) {
        // The record was listed as a secret before the attempt. One that cannot be decrypted is
        // taken as plain and comes off the list again, so that only its token counts.
        secrets.pop_back();
    }
    const Json token = Json::tryParse(record).value_or(Json())["auth_token"];
    if (token.isText()) secrets.push_back(token.asText());
    // Shorter texts could turn up by chance in lines that give nothing away, and an empty one is
    // found in every line.
    std::erase_if(secrets, [](const std::string& secret) { return secret.size() < 8; });
    return secrets;
}

}  // namespace

Player::Player(PlayerOptions options)
    : options_(std::move(options)), settings_(Json::parse(readFile(sourcePath("servers/settings.json")))) {
    if (options_.settings.isObject()) {
        for (const auto& [key, value] : options_.settings.members()) settings_.set(key, value);
    }
    host.record = options_.record;
    folder_.storeBundles();
    start();
}

Player::~Player() {
    // The module goes first, so that whatever it logs while it shuts down is audited too.
    module_.reset();
    audit();
}

void Player::start() {
    // With MINIGAMES_TRACE set, log lines also go to stderr as they come, with the player's time.
    const auto keep = [this, echo = std::getenv("MINIGAMES_TRACE")](const LogLine& line) {
        if (echo) fmt::print(stderr, "{:8.2f} {}\n", now_, line.text);
        log_.push_back(line);
    };
    // Both are set alike, so that a restart after a landscape game is not taken for a turn by
    // followOrientation().
    orientation_ = host.orientation = Orientation::Portrait;
    module_ = std::make_unique<Module>(host,
                                       EngineOptions{.dataPath = folder_.path(),
                                                     .builtinPath = buildPath("builtin"),
                                                     .screenSize = options_.screen,
                                                     .logSink = keep,
                                                     .randomSeed = 1},
                                       settings_.dump());
    // Each start makes a new engine, so the listener has to be added again. Clips started at
    // volume 0 are left out, and sounds_ holds only what could be heard.
    engine().audio().onStart.add([this](const std::string& clip, float volume) {
        if (volume > 0) sounds_.push_back(clip);
    });
    if (options_.prepare) options_.prepare(engine());
}

void Player::kill() {
    // Runs while the module still exists, and not again if it was already killed. A match drops
    // the player's connections here.
    if (module_ && options_.beforeKill) options_.beforeKill();
    module_.reset();
}

void Player::restart() {
    kill();
    start();
}

Engine& Player::engine() const {
    if (!module_) fail("the module was killed");
    return module_->engine();
}

Scene& Player::scene() const {
    if (!engine().scene()) fail("no scene is open");
    return *engine().scene();
}

bool Player::hasQuit() const {
    return !module_ || module_->engine().hasQuit();
}

std::string Player::sceneName() const {
    return module_ && engine().scene() ? scene().name() : "";
}

void Player::frame() {
    frame(options_.frameStep);
}

void Player::frame(float seconds) {
    // Time passes even when the module has quit or was killed; otherwise a wait on it would never
    // reach its limit.
    now_ += seconds;
    if (hasQuit()) return;
    const double before = painter_ ? threadMilliseconds() : 0;
    engine().frame(seconds);
    if (painter_) {
        engine().paint(*painter_);
        // Covers the engine's frame and the painting, but not the extra frames of a bundle load
        // below.
        frameCosts_.push_back({threadMilliseconds() - before, painter_->drawCalls()});
    }
    finishBundleLoad();
    followOrientation();
}

// The load takes real time on another thread, so the module's clock stands still for it.
void Player::finishBundleLoad() {
    using namespace std::chrono_literals;
    // Real time, because the frames of 0 s in this loop leave now_ where it is.
    const auto limit = std::chrono::steady_clock::now() + 120s;
    while (sceneName() == "Launcher" && sees("AssetsPanel") && !hasQuit() && !engine().isPaused()) {
        if (std::chrono::steady_clock::now() > limit) fail("the bundle load never ended");
        std::this_thread::sleep_for(1ms);
        engine().frame(0);
    }
}

void Player::followOrientation() {
    // The exchange stores the new orientation and gives back the old one, so the rest runs only
    // after a change.
    if (std::exchange(orientation_, host.orientation) == host.orientation) return;
    const Vec2 size = engine().screenSize();
    // Swaps the sides only if the screen does not have the right shape yet: 1080 x 1920 becomes
    // 1920 x 1080 on a turn to landscape.
    if ((size.x > size.y) != (orientation_ == Orientation::Landscape)) engine().resize({size.y, size.x});
}

void Player::measureFrames() {
    if (!painter_) painter_ = std::make_unique<Painter>();
}

void Player::step() {
    options_.stepAll ? options_.stepAll() : frame();
}

void Player::run(float seconds) {
    // Stops a hundredth of a frame early, so that rounding in the sum does not cost an extra
    // frame. With frames of 0.02 s, run(0.1) aims at 0.0998 and takes 5 steps, even if they add up
    // to slightly less than 0.1.
    for (const double end = now_ + seconds - options_.frameStep / 100; now_ < end;) step();
}

void Player::waitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // The condition is tested before the limit, so one that already holds costs no frame, and one
    // that comes true in the last frame still counts.
    for (const double end = now_ + seconds; !condition(); step()) {
        if (now_ >= end) fail(fmt::format("waited {} s in vain for {}", seconds, what.empty() ? "a condition" : what));
    }
}

void Player::waitForThread(const std::function<bool()>& condition, std::string_view what, float seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    for (; !condition(); step()) {
        if (std::chrono::steady_clock::now() > limit)
            fail(fmt::format("waited {} real s in vain for {}", seconds, what));
        // Sleeping for a frame's length at each step keeps the game's clock from running ahead of
        // the real time that the other thread needs.
        std::this_thread::sleep_for(std::chrono::duration<float>(options_.frameStep));
    }
}

void Player::waitForQuit(float seconds) {
    waitUntil([this] { return hasQuit(); }, seconds, "the module to quit");
}

void Player::pause() {
    engine().setPaused(true);
    step();
}

void Player::resume() {
    engine().setPaused(false);
    step();
}

void Player::message(std::string_view method, const std::string& text) {
    engine().message(method, text);
    step();
}

void Player::resize(Vec2 pixels) {
    engine().resize(pixels);
    step();
}

std::vector<std::string> Player::hostCalls() const {
    std::vector<std::string> methods;
    for (const HostCall& call : host.calls) {
        // Analytics and crash messages have their own accessors, and would otherwise turn up
        // between the calls that a test compares.
        if (call.method != kAnalyticsMethod && call.method != kCrashMethod) {
            methods.push_back(call.method);
        }
    }
    return methods;
}

std::vector<Json> Player::analytics(std::string_view eventName) const {
    std::vector<Json> events;
    for (const HostCall& call : host.calls) {
        if (call.method != kAnalyticsMethod) continue;
        // The event travels as JSON text in the first argument. An empty eventName takes them all.
        Json event = Json::parse(call.arguments.at(0).asText());
        if (eventName.empty() || event["eventName"] == Json(eventName)) events.push_back(std::move(event));
    }
    return events;
}

std::vector<std::string> Player::analytics() const {
    std::vector<std::string> names;
    for (const Json& event : analytics("")) names.push_back(event["eventName"].asText());
    return names;
}

std::vector<std::string> Player::crashTexts() const {
    std::vector<std::string> texts;
    for (const HostCall& call : host.calls) {
        if (call.method == kCrashMethod) texts.push_back(call.arguments.at(0).asText());
    }
    return texts;
}

std::vector<std::string> Player::logLines() const {
    std::vector<std::string> lines;
    for (const LogLine& line : log_) lines.push_back(line.text);
    return lines;
}

std::vector<std::string> Player::errors() const {
    std::vector<std::string> lines;
    for (const LogLine& line : log_) {
        if (line.level >= LogLevel::Error) lines.push_back(line.text);
    }
    return lines;
}

bool Player::logged(std::string_view piece) const {
    return std::ranges::any_of(log_, [piece](const LogLine& line) { return contains(line.text, piece); });
}

void Player::forget() {
    // Must come before the clearing, or a secret told until now would go unnoticed.
    audit();
    log_.clear();
    sounds_.clear();
    host.calls.clear();
    host.vibrations = 0;
}

void Player::audit() const {
    std::vector<std::string> told = logLines();
    for (const HostCall& call : host.calls) {
        // The method's name goes in front so that a failure shows which call gave the secret away.
        for (const Json& argument : call.arguments) told.push_back(call.method + ' ' + argument.asText());
    }
    for (const std::string& secret : secretsOf(settings_, host.record.value_or(""))) {
        const auto leak = std::ranges::find_if(told, [&](const std::string& text) { return contains(text, secret); });
        // Reports the first hit for each secret. ADD_FAILURE only records it, and the remaining
        // checks still run.
        if (leak != told.end()) ADD_FAILURE() << "A secret was given away: " << *leak;
    }
    for (const LogLine& line : log_) {
        // expectsErrors_ excuses logged exceptions only, not secrets.
        if (line.level == LogLevel::Exception && !expectsErrors_) ADD_FAILURE() << "Logged an exception: " << line.text;
    }
}

void Player::fail(std::string_view problem) const {
    // Throws in every case, so engine() and scene() can use the pointer they have just tested
    // without a return after fail().
    throw PlayerError(fmt::format("At {:.2f} s: {}\n{}", now_, problem, describe()));
}

}  // namespace mg::test
