// The desktop host, with the gallery as one more game. Whatever a control does is written in the status line.
#include "hosts/desktop/app.h"
#include "kit/host/host_bridge.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/trigger.h"

namespace mg {
namespace {

class Gallery : public Component {
public:
    explicit Gallery(Node& node) : Component(node) {
        open.onClick.add([this] { popup.show(); });
        close.onClick.add([this] { popup.hide(); });
        engine().onBackKey.add(*this, [this] { popup.hide(); });
        leave.onClick.add([this] { engine().shared<kit::HostBridge>().returnToHost(); });
        for (const std::string id : {"locked", "row0", "row19"}) {
            node.find<Button>(id).onClick.add([this, id] { say(id); });
        }
        node.find<Toggle>("switch").onChange.add([this](bool on) { say(on ? "on" : "off"); });
        node.find<Slider>("volume").onChange.add([this](float value) { say("volume " + formatNumber(value)); });
        node.find<InputField>("field1").content = InputField::Content::Digits;
        for (const char* id : {"field0", "field1"}) {
            node.find<InputField>(id).onSubmit.add([this](const std::string& text) { say("typed " + text); });
        }
        chip.onDrag.add([this](const Pointer& pointer) { chip.node().setWorldPosition(pointer.world); });
        chip.node().get<Trigger>().onEnter.add([this](auto&) { say("on target"); });
        scene().onMessage("wiredHeadphone").add([this](const std::string& text) {
            say("headphone " + text + (engine().host().isReachable() ? "" : ", offline"));
        });
    }

    void onPause(bool paused) override { say(paused ? "paused" : "resumed"); }
    // A scrolling texture: half a picture a second.
    void update(float) override { stripe.setTextureOffset({static_cast<float>(engine().clock().time) / 2, 0}); }

private:
    void say(const std::string& text) { status.setLiteral(text); }

    Text& status = bind("status");
    Node& popup = bind("popup");
    Button& open = bind("open");
    Button& close = bind("close");
    Button& leave = bind("leave");
    Touchable& chip = bind("chip");
    Image& stripe = bind("stripe");
};

}  // namespace
}  // namespace mg

// The desktop's message bus, which SDL connects to for a window, is never freed.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's runtime calls it by this name
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}

int main(int argc, char** argv) {
    return mg::desktop::run({argv + 1, argv + argc}, [](mg::Engine& engine) {
        engine.registerScene("Gallery", [](mg::Scene& scene) { scene.add<mg::Gallery>(); });
    });
}
