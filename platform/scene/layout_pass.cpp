/*
 * Sizes and places nodes that carry or sit in layouts, and keeps the marks that say which of them
 * need it. The invalidating functions set the marks; layOutDirty follows them down, gives a
 * fitting node its own size where no parent does, and calls placeChildren. Sizes come from measure
 * and sizeChildren, which call each other down through a nest of layouts. A width limit of 0 means
 * no limit throughout.
 */
#include "platform/scene/layout_pass.h"

#include "platform/scene/guarded.h"
#include "platform/scene/node_state.h"
#include "platform/scene/scene_state.h"
#include "platform/ui/layout.h"

// Widths are settled on the way down and heights on the way up: a node is measured for the width that it may have, so
// text that wraps inside any nest of fitting nodes needs one pass.
namespace mg {
namespace {

// A text that is offered exactly the width it asked for must not wrap over a rounding error.
constexpr float kSlack = 0.01f;

struct Slot {
    Node* node;
    Vec2 size;
};

// The space inside a layout's padding. A length that is not settled is only a limit, and none when it is not positive.
struct Room {
    Vec2 size;
    bool widthSettled;
    bool heightSettled;
};

Vec2 measure(Node& node, float widthLimit, std::optional<float> width);

// Null for a disabled layout as well, so a node with one is treated as if it had none.
const Layout::Style* layoutOf(const Node& node) {
    const Layout* layout = node.internals().layout;
    return layout && layout->isEnabled() ? &layout->style() : nullptr;
}

// A child that fails this takes no slot: the parent's layout neither sizes nor moves it.
bool isPlacedByParent(const Node& node) {
    const NodeState& state = node.internals();
    return state.parent && state.active && !state.floats && !state.destroyed && layoutOf(*state.parent);
}

Vec2 paddingOf(const Layout::Style& style) {
    return {style.padding.left + style.padding.right, style.padding.top + style.padding.bottom};
}

bool spansWidth(const NodeState& child) {
    return child.stretchesX() && !child.fitsWidth;
}

bool spansHeight(const NodeState& child) {
    return child.stretchesY() && !child.fitsHeight;
}

// An explicit grow wins; otherwise a child that spans the layout's main direction counts as 1.
float growthOf(const Slot& slot, const Layout::Style& style) {
    const NodeState& child = slot.node->internals();
    if (child.grow > 0) return child.grow;
    return (style.kind == Layout::Kind::Row ? spansWidth(child) : spansHeight(child)) ? 1 : 0;
}

Vec2 extentOf(const std::vector<Slot>& slots, const Layout::Style& style) {
    const int count = static_cast<int>(slots.size());
    if (count == 0) return {};
    if (style.kind == Layout::Kind::Grid) {
        // Five slots in 3 columns give (5 + 3 - 1) / 3 = 2 rows. With cells 10 wide and spacing 2
        // the width is 3 * 12 - 2 = 34, as the last cell has no gap after it. Clamping to the
        // count keeps two children from taking the width of five columns.
        const int columns = std::clamp(style.columns, 1, count);
        const int rows = (count + columns - 1) / columns;
        const Vec2 cells{static_cast<float>(columns), static_cast<float>(rows)};
        return cells * (style.cellSize + style.spacing) - style.spacing;
    }
    Vec2 total = style.spacing * static_cast<float>(count - 1);
    Vec2 largest;
    for (const Slot& slot : slots) {
        total += slot.size;
        largest = {std::max(largest.x, slot.size.x), std::max(largest.y, slot.size.y)};
    }
    return style.kind == Layout::Kind::Row ? Vec2{total.x, largest.y} : Vec2{largest.x, total.y};
}

// Splits the spare length by growth: 90 over growths 1 and 2 adds 30 and 60. A negative spare
// shrinks the growing slots, at most to 0. When nothing grows, the loop skips every slot before it
// could divide by zero shares.
void shareOut(float spare, std::vector<Slot>& slots, const Layout::Style& style) {
    float shares = 0;
    for (const Slot& slot : slots) shares += growthOf(slot, style);
    for (Slot& slot : slots) {
        const float growth = growthOf(slot, style);
        if (growth == 0) continue;
        if (style.kind == Layout::Kind::Row) {
            const float width = std::max(0.0f, slot.size.x + spare * growth / shares);
            // A new width can change the height, as when text wraps, so a row's child is measured
            // again.
            slot.size = measure(*slot.node, width, width);
        } else {
            slot.size.y = std::max(0.0f, slot.size.y + spare * growth / shares);
        }
    }
}

// Takes what a row has too much from its widest fitting children, so that a long name gives way before a short score.
void squeeze(float excess, std::vector<Slot>& slots) {
    std::vector<Slot*> yielding;
    // Ends up as the width left for all fitting children together: what they have now, less the
    // excess.
    float available = -excess;
    for (Slot& slot : slots) {
        if (!slot.node->internals().fitsWidth) continue;
        yielding.push_back(&slot);
        available += slot.size.x;
    }
    // Leaves the row overflowing. Going on would hand measure a limit of 0, which it takes for
    // none.
    if (available <= 0) return;
    // Narrowest first, so that what a narrow child leaves over is shared by the wider ones. Widths
    // 30, 100 and 120 with an excess of 70 have 180 to share: 30 is under its share of 60 and
    // stays, then 150 is split into 75 and 75.
    std::ranges::sort(yielding, {}, [](const Slot* slot) { return slot->size.x; });
    for (size_t i = 0; i < yielding.size(); ++i) {
        const float share = available / static_cast<float>(yielding.size() - i);
        if (yielding[i]->size.x > share) yielding[i]->size = measure(*yielding[i]->node, share, {});
        available -= yielding[i]->size.x;
    }
}

void sizeRow(const NodeState& row, std::vector<Slot>& slots, const Layout::Style& style, Room room) {
    for (Slot& slot : slots) {
        // Growing texts start from nothing, so that the rows of a table line up whatever they say.
        const bool fromNothing = !row.fitsWidth && slot.node->internals().fitsWidth && growthOf(slot, style) > 0;
        slot.size = fromNothing && room.widthSettled ? Vec2{} : measure(*slot.node, 0, {});
    }
    const float excess = extentOf(slots, style).x - room.size.x;
    if (room.size.x > 0 && excess > kSlack) squeeze(excess, slots);
    // The extent is taken anew because squeeze may have changed the widths.
    if (room.widthSettled) shareOut(room.size.x - extentOf(slots, style).x, slots, style);
    // Heights are stretched last, since squeeze and shareOut measure again and replace the whole
    // size.
    for (Slot& slot : slots) {
        if (room.heightSettled && (style.stretch || spansHeight(slot.node->internals()))) slot.size.y = room.size.y;
    }
}

void sizeColumn(const NodeState& column, std::vector<Slot>& slots, const Layout::Style& style, Room room) {
    for (Slot& slot : slots) {
        const NodeState& child = slot.node->internals();
        const bool stretched = room.widthSettled && (style.stretch || spansWidth(child));
        slot.size = measure(*slot.node, room.size.x, stretched ? std::optional(room.size.x) : std::nullopt);
        // A fitting child that grows gives up its content height here, so that shareOut alone
        // decides how tall it is.
        if (room.heightSettled && !column.fitsHeight && child.fitsHeight && growthOf(slot, style) > 0) slot.size.y = 0;
    }
    if (room.heightSettled) shareOut(room.size.y - extentOf(slots, style).y, slots, style);
}

std::vector<Slot> sizeChildren(const Node& node, const Layout::Style& style, Room room) {
    std::vector<Slot> slots;
    for (Node* child : node.children()) {
        // Grid slots keep this cell size; rows and columns overwrite it by measuring.
        if (isPlacedByParent(*child)) slots.push_back({child, style.cellSize});
    }
    if (style.reverse) std::ranges::reverse(slots);
    if (style.kind == Layout::Kind::Row) sizeRow(node.internals(), slots, style, room);
    if (style.kind == Layout::Kind::Column) sizeColumn(node.internals(), slots, style, room);
    return slots;
}

// Asks the components in order and takes the first answer; one that throws is logged and the next
// is asked. The answers for the two latest limits are kept, also when there was none, until
// invalidateLayout drops them.
std::optional<Vec2> preferredSizeOf(Node& node, float widthLimit) {
    auto& known = node.internals().measurements;
    for (const auto& measurement : known) {
        if (measurement.widthLimit == widthLimit) return measurement.size;
    }
    std::optional<Vec2> size;
    for (Component* component : node.components()) {
        if (size) break;
        guarded(node.scene().internals().log,
                [&] { size = component->preferredSize(widthLimit > 0 ? widthLimit + kSlack : 0); });
    }
    known = {NodeState::Measurement{widthLimit, size}, known[0]};
    return size;
}

// The size that the node wants. `width` is one that a layout imposes.
Vec2 measure(Node& node, float widthLimit, std::optional<float> width) {
    const NodeState& state = node.internals();
    Vec2 size = state.size;
    if (isPlacedByParent(node)) size = {std::max(0.0f, state.askedSize.x), std::max(0.0f, state.askedSize.y)};
    if (width) size.x = std::max(0.0f, *width);
    // Caps an imposed width too: 300 with a maximum of 200 becomes 200, and the content is then
    // measured for 200.
    if (state.maxWidth > 0) {
        size.x = std::min(size.x, state.maxWidth);
        widthLimit = widthLimit > 0 ? std::min(widthLimit, state.maxWidth) : state.maxWidth;
    }
    const bool widthIsFree = state.fitsWidth && !width;
    // Neither side depends on the content, so the nest below need not be measured.
    if (!widthIsFree && !state.fitsHeight) return size;

    const float limit = widthIsFree ? std::max(0.0f, widthLimit) : size.x;
    Vec2 content;
    if (const Layout::Style* style = layoutOf(node)) {
        const Room room{{limit > 0 ? limit - paddingOf(*style).x : 0, 0}, !widthIsFree, false};
        content = extentOf(sizeChildren(node, *style, room), *style) + paddingOf(*style);
    } else {
        content = preferredSizeOf(node, limit).value_or(state.size);
    }
    // Content may still be wider than the limit, for instance a row that could not be squeezed
    // enough; the node does not grow with it.
    if (widthIsFree) size.x = limit > 0 ? std::min(content.x, limit) : content.x;
    if (state.fitsHeight) size.y = content.y;
    return size;
}

void placeChildren(Node& node, const Layout::Style& style) {
    const Vec2 room = node.size() - paddingOf(style);
    // The node's own size is final by now, so both lengths are settled and children may stretch
    // and grow into them.
    const std::vector<Slot> slots = sizeChildren(node, style, {room, true, true});
    const Vec2 extent = extentOf(slots, style);
    // The block of children is aligned as a whole: 100 of room, an extent of 60 and an align of
    // 0.5 start it 20 past the padding.
    const Vec2 blockMin =
        node.rect().min + Vec2{style.padding.left, style.padding.bottom} + (room - extent) * style.align;
    const int columns = std::max(1, style.columns);
    Vec2 used;  // rightwards and downwards from the block's top left
    int index = 0;
    for (const auto& [child, size] : slots) {
        // y rises upwards while `used` counts down from the top. In a column 100 high with spacing
        // 5, a first child of 30 starts at 70 and a second of 20 at 100 - 35 - 20 = 45.
        Vec2 corner{used.x, extent.y - used.y - size.y};
        if (style.kind == Layout::Kind::Row) {
            corner.y = (extent.y - size.y) * style.align.y;
            used.x += size.x + style.spacing.x;
        } else if (style.kind == Layout::Kind::Column) {
            corner.x = (extent.x - size.x) * style.align.x;
            used.y += size.y + style.spacing.y;
        } else {
            // Counts first, because `used` is now the next child's place: index 3 of 3 columns is
            // column 0 of row 1.
            ++index;
            const int row = index / columns;
            used = Vec2{static_cast<float>(index % columns), static_cast<float>(row)} * (size + style.spacing);
        }
        assignSize(*child, size);
        // The local position is that of the child's pivot, hence the share of the size on top of
        // the corner.
        child->setLocalPosition(blockMin + corner + size * child->pivot());
    }
}

}  // namespace

void markLayoutDirty(Node& node) {
    node.internals().layoutDirty = true;
    for (Node* above = node.parent(); above; above = above->parent()) {
        // Stops at the first ancestor already marked, which relies on every node above a marked
        // one being marked too. Whoever attaches a marked subtree must keep that true.
        if (std::exchange(above->internals().layoutDirtyBelow, true)) break;
    }
}

void invalidateParentLayout(Node& node) {
    const NodeState& state = node.internals();
    if (state.parent && !state.floats && layoutOf(*state.parent)) state.parent->invalidateLayout();
}

// Climbs through invalidateParentLayout for as long as nodes fit their content and are placed by a
// layout. A node with a fixed size ends the climb, since its parent's layout sees no difference.
void Node::invalidateLayout() {
    state_->measurements = {};
    if (!state_->layout && !state_->fits()) return;
    markLayoutDirty(*this);
    if (state_->fits() && state_->active) invalidateParentLayout(*this);
}

void layOutDirty(Node& node) {
    NodeState& state = node.internals();
    if (state.layoutDirty) {
        ++state.scene.internals().layoutCount;
        // A node placed by its parent already got its size from the parent's placeChildren.
        if (state.fits() && !isPlacedByParent(node)) assignSize(node, measure(node, 0, {}));
        if (const Layout::Style* style = layoutOf(node)) placeChildren(node, *style);
        state.layoutDirty = false;
    }
    // Read after placing, so marks that placing sets further down are followed in this same walk,
    // with the sizes above them already final.
    if (state.layoutDirtyBelow) {
        for (Node* child : state.children) layOutDirty(*child);
        state.layoutDirtyBelow = false;
    }
}

}  // namespace mg
