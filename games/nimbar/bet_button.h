/*
 * Groups the button, picture and label of one node so that show() changes text, size and sprite
 * together and nothing of the previous look remains. Whether the button can be pressed is not
 * touched there; callers set that through control.
 */
#pragma once

#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::nimbar {

// A slot's big button.
struct BetButton {
    static constexpr std::string_view kIdle = "controls/idle", kActive = "controls/active", kCancel = "controls/cancel",
                                      kWaiting = "controls/waiting";
    static constexpr float kLarge = 28, kSmall = 20;  // font sizes

    explicit BetButton(Node& node) : control(node.get<Button>()), image(node.get<Image>()), label(node.bind("label")) {}

    void show(std::string_view text, float size, std::string_view sprite) {
        label.setText(text);
        label.setFontSize(size);
        image.setSprite(sprite);
    }

    // These refer to parts of the node, which has to outlive this struct.
    Button& control;
    Image& image;
    Text& label;
};

}  // namespace mg::nimbar
