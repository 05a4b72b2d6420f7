/*
 * Shows the server's verdict on one group and slides the group's bar to its place. span() sets the
 * target, and update() moves the bar towards it until it is exactly there.
 */
#include "games/rummy/hand/group.h"

#include "platform/scene/scene.h"

namespace mg::rummy {
namespace {

std::string_view colorOf(std::string_view status) {
    if (status == "Invalid") return "invalidStatusColor";
    if (status == "Pure Sequence" || status == "Valid") return "validStatusColor";
    // A status not named here gets the impure colour.
    return status == "Set" ? "validSetStatusColor" : "impureStatusColor";
}

}  // namespace

void Group::SetGroupStatus(std::string_view GroupStatus, int GroupScore) {
    // "Set" with 12 points reads "Set (12)", and with 0 just "Set".
    groupStatusText.setLiteral(GroupScore > 0 ? fmt::format("{} ({})", GroupStatus, GroupScore)
                                              : std::string(GroupStatus));
    statusBarImage.setColor(scene().color(colorOf(GroupStatus)));
}

bool Group::isWhollySelected() const {
    return std::ranges::all_of(GroupCardsList, &Card::IsSelected);
}

void Group::span(float left, float width) {
    // A bar with no place yet, or a hidden one, has no visible position to glide from.
    const bool jumps = !span_ || !isShown();
    span_ = Vec2{left, width};
    if (jumps) update(1);
}

void Group::update(float elapsed) {
    const Vec2 now{node().position().x, node().size().x};
    if (!span_ || now == *span_) return;
    const Vec2 next = glide(now, *span_, elapsed);
    node().setPosition({next.x, node().position().y});
    node().setSize({next.y, node().size().y});
}

}  // namespace mg::rummy
