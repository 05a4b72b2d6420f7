/*
 * Announces itself through a pointer in its node's internals and invalidates the node's layout
 * whenever its style is set.
 */
#include "platform/ui/layout.h"

#include "platform/scene/node_state.h"

namespace mg {

Layout::Layout(Node& node) : Widget(node) {
    node.internals().layout = this;
}

Layout::~Layout() {
    // If another layout has since taken the pointer over, its entry must stay.
    if (node().internals().layout == this) node().internals().layout = nullptr;
}

void Layout::setStyle(const Style& style) {
    style_ = style;
    node().invalidateLayout();
}

void Layout::copyTo(Node& clone) const {
    Layout& copy = clone.add<Layout>();
    copy.setStyle(style_);
    copy.setEnabled(isEnabled());
}

}  // namespace mg
