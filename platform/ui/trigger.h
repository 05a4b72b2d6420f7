#pragma once

#include "platform/scene/component.h"

namespace mg {

// Reports, at each fixed step, the other shown and enabled triggers that its box overlaps.
class Trigger : public Component {
public:
    using Component::Component;

    bool overlaps(const Trigger& other) const;

    std::string tag;
    std::optional<Rect> box;  // in the node's space; its rectangle by default

    Signal<Trigger&> onEnter, onStay, onLeave;

    void fixedUpdate(float step) override;
    void onEnable() override;
    void onDisable() override;
    void copyTo(Node& clone) const override;

private:
    std::vector<Ref<Trigger>> touching_, touchedBefore_;
};

}  // namespace mg
