/*
 * Finds nodes on the screen by path, reads what they show, and plays a finger on them. A lookup
 * walks the scene afresh at each call, so a path stands for what is shown at that moment. Tapping
 * joins the two halves: obstacleTo() tells whether a touch on a node's middle would reach it,
 * tap() steps frames until one would, and tapAt() sends the touch. The touch methods share
 * finger_, the last place touched, so press() has to come before moveTo() and release().
 */
#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/scene/inspect.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "tests/support/player.h"

// A player's eyes and fingers.
namespace mg::test {
namespace {

constexpr size_t kLogTail = 25;
constexpr int kLongestLine = 240;

struct Shape {
    const char* name;
    Vec2 portrait;
};
constexpr Shape kShapes[] = {{"16x9", {720, 1280}}, {"20x9", {720, 1600}}, {"4x3", {960, 1280}}};

// Visits depth first, each node before its children. An inactive node hides all that is below it;
// the parent handed in is neither checked nor visited.
template <class Visit>
void forEachShownBelow(const Node& parent, const Visit& visit) {
    for (Node* child : parent.children()) {
        if (!child->isActive()) continue;
        visit(*child);
        forEachShownBelow(*child, visit);
    }
}

// The matches of one path step below all the parents together, so an index counts across the
// parents and not within each.
std::vector<Node*> findBelow(const std::vector<Node*>& parents, std::string_view step) {
    const size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
    const std::string_view id = step.substr(0, bracket);
    std::vector<Node*> found;
    for (const Node* parent : parents) {
        forEachShownBelow(*parent, [&](Node& node) {
            // Where one parent lies inside another, both lead to the same node; without the search
            // it would be counted twice and shift the indices.
            if (node.id() == id && std::ranges::find(found, &node) == found.end()) found.push_back(&node);
        });
    }
    if (bracket == std::string_view::npos) return found;
    const int count = static_cast<int>(found.size());
    const int index = parseInt(step.substr(bracket + 1, step.size() - bracket - 2));
    // With three matches the valid indices are -3 to 2: -1 becomes (-1 + 3) % 3 = 2, the last.
    // With no matches every index leaves here, before the remainder below could divide by zero.
    if (index >= count || index < -count) return {};
    return {found[(index + count) % count]};
}

Text* firstText(const Node& node) {
    Text* found = node.tryGet<Text>();
    forEachShownBelow(node, [&](Node& below) { found = found ? found : below.tryGet<Text>(); });
    return found;
}

// An input field answers for itself, whatever texts lie inside it. A node with no text gives an
// empty string, so that texts() still has one entry for each node.
std::string textOf(const Node& node) {
    if (const auto* field = node.tryGet<InputField>()) return field->text();
    const Text* text = firstText(node);
    return text ? text->text() : "";
}

// Leaves out the root and nodes without an id. nodes() can do without them, since a step matches
// at any depth: "panel", an unnamed box and "ok" make "panel/ok".
std::string pathOf(const Node& node) {
    std::string path;
    for (const Node* above = &node; above->parent(); above = above->parent()) {
        if (above->id().empty()) continue;
        if (!path.empty()) path.insert(0, 1, '/');
        path.insert(0, above->id());
    }
    return path;
}

// Why a tap on the middle of the node would not reach it; empty when it would.
std::string obstacleTo(const Node& node) {
    if (!node.isShown()) return "it is not shown";
    const Vec2 middle = node.screenBounds().center();
    if (!Rect{{}, node.scene().engine().screenSize()}.contains(middle)) return "it is off the screen";
    const auto* own = node.tryGet<Touchable>();
    if (own && isTappable(node)) return {};
    if (own && !own->isInteractable()) return "it is not interactable";
    const Node* hit = node.scene().hitTest(middle);
    if (!hit) return "nothing takes touches there";
    // A node with no Touchable of its own, such as a label in a button, may be reached through a
    // node around or inside it. For one that has its own, isTappable() above has already said no.
    if (own || !(hit->isInside(node) || node.isInside(*hit))) return "the touch goes to \"" + pathOf(*hit) + '"';
    const auto* control = hit->tryGet<Touchable>();
    return control && control->isInteractable() ? "" : "it is no part of an interactable control";
}

}  // namespace

std::vector<Node*> Player::nodes(std::string_view path) const {
    // Without a module or a scene nothing is shown, so sees() answers false instead of failing.
    if (!module_ || !engine().scene()) return {};
    std::vector<Node*> found{&scene().root()};
    for (const std::string& step : split(path, '/')) found = findBelow(found, step);
    return found;
}

Node& Player::node(std::string_view path) const {
    const std::vector<Node*> found = nodes(path);
    if (found.empty()) fail(fmt::format("\"{}\" is not shown", path));
    return *found.front();
}

std::string Player::text(std::string_view path) const {
    const Node& found = node(path);
    if (!found.tryGet<InputField>() && !firstText(found)) fail(fmt::format("\"{}\" shows no text", path));
    return textOf(found);
}

std::vector<std::string> Player::texts(std::string_view path) const {
    std::vector<std::string> found;
    for (const Node* each : nodes(path)) found.push_back(textOf(*each));
    return found;
}

bool Player::seesText(std::string_view piece) const {
    bool seen = false;
    if (sceneName().empty()) return false;
    forEachShownBelow(scene().root(), [&](Node& shown) {
        const auto* text = shown.tryGet<Text>();
        seen = seen || (text && contains(text->text(), piece));
    });
    return seen;
}

std::string Player::sprite(std::string_view path) const {
    const Sprite& shown = node(path).get<Image>().sprite();
    return shown ? shown->name() : "";
}

Vec2 Player::pixelOf(const Spot& spot) const {
    // A path is looked up now, while a Spot made from a node took its middle when it was built.
    return spot.path.empty() ? spot.pixel : node(spot.path).screenBounds().center();
}

// Tries the matches in order, so that a covered first card does not keep a free second one from
// being tapped.
Node* Player::findTappable(std::string_view path) const {
    for (Node* candidate : nodes(path)) {
        if (obstacleTo(*candidate).empty()) return candidate;
    }
    return nullptr;
}

std::vector<std::string> Player::cutTexts() const {
    std::vector<std::string> cut;
    forEachShownBelow(scene().root(), [&](Node& shown) {
        auto* text = shown.tryGet<Text>();
        if (text && text->isCut()) cut.push_back(pathOf(shown) + ": " + text->text());
    });
    return cut;
}

std::string Player::describe() const {
    std::string story =
        fmt::format("Scene \"{}\"{}, showing (* can be tapped):", sceneName(), hasQuit() ? ", quit" : "");
    if (module_ && engine().scene()) {
        std::vector<std::string> told;
        for (const ShownNode& shown : shownNodes(scene())) {
            std::string entry = shown.id + (shown.tappable ? "*" : "");
            if (shown.text) entry += "='" + firstCharacters(*shown.text, 40) + '\'';
            if (entry.empty() || std::ranges::find(told, entry) != told.end()) continue;
            story += ' ' + told.emplace_back(entry);
        }
    }
    story += "\nThe log ends:";
    // Of 30 lines this starts at 5, of 10 at 0; taking the smaller number first keeps the unsigned
    // difference from wrapping.
    for (size_t at = log_.size() - std::min(log_.size(), kLogTail); at < log_.size(); ++at) {
        story += (log_[at].level >= LogLevel::Error ? "\n! " : "\n  ") + firstCharacters(log_[at].text, kLongestLine);
    }
    return story;
}

void Player::screenshot(std::string_view name) {
    const char* folder = std::getenv("MINIGAMES_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    const Vec2 original = engine().screenSize();
    // Lays out at once instead of running a frame, so that a screenshot takes none of the module's
    // time.
    const auto resizeNow = [this](Vec2 size) {
        engine().resize(size);
        scene().layOut();
    };
    Painter painter;
    Renderer renderer(original);
    for (const auto& [shape, portrait] : kShapes) {
        resizeNow(original.x > original.y ? Vec2{portrait.y, portrait.x} : portrait);
        engine().paint(painter);
        renderer.draw(painter);
        renderer.screenshot(fmt::format("{}/{}-{}.png", folder, name, shape));
        for (const std::string& cut : cutTexts()) fmt::print(stderr, "cut text in {}-{}: {}\n", name, shape, cut);
    }
    resizeNow(original);
}

Node& Player::waitFor(std::string_view path, float seconds) {
    waitUntil([&] { return sees(path); }, seconds, fmt::format("\"{}\"", path));
    return node(path);
}

void Player::waitUntilGone(std::string_view path, float seconds) {
    waitUntil([&] { return !sees(path); }, seconds, fmt::format("\"{}\" to go", path));
}

void Player::waitForText(std::string_view path, std::string_view wanted, float seconds) {
    const auto reads = [&] { return std::ranges::count(texts(path), wanted) > 0; };
    waitUntil(reads, seconds, fmt::format("\"{}\" to read \"{}\"", path, wanted));
}

void Player::tap(std::string_view path, float seconds) {
    // A control that is free already costs no frame here, and a wait of 0 seconds is a single
    // look.
    for (const double end = now_ + seconds; !canTap(path) && now_ < end;) step();
    Node* target = findTappable(path);
    if (!target)
        fail(fmt::format("cannot tap \"{}\": {}", path, sees(path) ? obstacleTo(node(path)) : "it is not shown"));
    tapAt(*target);
}

void Player::tap(Node& node, float seconds) {
    // The frames may destroy the node, so it is watched through a Ref, and its path is noted while
    // it can still be read. The plain reference is used again only after obstacle() has found the
    // node alive.
    const Ref<Node> target(node);
    const std::string path = pathOf(node);
    const auto obstacle = [&] { return target ? obstacleTo(*target) : "it was destroyed"; };
    for (const double end = now_ + seconds; target && !obstacle().empty() && now_ < end;) step();
    if (!obstacle().empty()) fail(fmt::format("cannot tap \"{}\": {}", path, obstacle()));
    tapAt(node);
}

// Down and up within one frame, so that nothing can move or change under the finger.
void Player::tapAt(const Spot& spot) {
    // Looked up before the finger goes down: a path that is not shown fails with nothing pressed.
    finger_ = pixelOf(spot);
    engine().pointerDown(finger_);
    release();
}

void Player::press(const Spot& spot) {
    finger_ = pixelOf(spot);
    engine().pointerDown(finger_);
    step();
}

void Player::moveTo(const Spot& spot, float seconds) {
    const Vec2 from = finger_;
    const Vec2 to = pixelOf(spot);
    // At a frame step of 0.02 s, 0.1 s makes 5 frames, a fifth of the way in each. At least one
    // runs, so 0 seconds is a jump. The target was read once above, so a node that moves meanwhile
    // is not followed.
    const int frames = std::max(roundToInt(seconds / options_.frameStep), 1);
    for (int done = 1; done <= frames; ++done) {
        finger_ = lerp(from, to, static_cast<float>(done) / frames);
        engine().pointerMove(finger_);
        step();
    }
}

void Player::release() {
    engine().pointerUp(finger_);
    step();
}

void Player::drag(const std::vector<Spot>& spots, float seconds) {
    press(spots.at(0));
    // Three spots in 0.3 s give two legs of 0.15 s. A single spot has no legs, so the division by
    // zero is never reached.
    for (size_t leg = 1; leg < spots.size(); ++leg) moveTo(spots[leg], seconds / (spots.size() - 1));
    release();
}

void Player::type(std::string_view path, std::string_view text) {
    tap(path);
    engine().pressKey(Key::SelectAll);
    text.empty() ? engine().pressKey(Key::Backspace) : engine().typeText(text);
    step();
    engine().pressKey(Key::Enter);
    step();
}

void Player::pressBack() {
    engine().pressKey(Key::Back);
    step();
}

}  // namespace mg::test
