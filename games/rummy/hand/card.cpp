/*
 * Moves and tints one card. Every frame update takes an unheld card nearer to its place in the
 * hand, or to a point just above that while it is selected, so other code only sets the place and
 * the flags.
 */
#include "games/rummy/hand/card.h"

#include "games/rummy/screens/card_face.h"

namespace mg::rummy {
namespace {

constexpr Color selectedCardColor = Color::bytes(190, 190, 190);
constexpr Color deselectedCardColor = kWhite;
constexpr float kSelectedLift = 0.3f;  // world units
constexpr float kGlideSeconds = 0.035f;
constexpr int kHeldOrder = 5;

}  // namespace

Vec2 glide(Vec2 from, Vec2 to, float elapsed) {
    // Exponential decay: after 0.1 s, exp(-0.1 / 0.035) leaves about 6% of the way. It would never
    // quite arrive, so the last half unit is a jump.
    return distance(from, to) < 0.5f ? to : lerp(to, from, std::exp(-elapsed / kGlideSeconds));
}

Card::Card(Node& node, CardObject card) : Widget(node), data(std::move(card)) {
    showFace(CardFrontImageComponent.node(), data.cardName, data.suitName, data.isWildCard);
}

void Card::setSelected(bool selected) {
    selected_ = selected;
    tint(selected);
}

void Card::tint(bool asSelected) {
    for (Image* image : {&CardFrontImageComponent, &wildJokerImageGO}) {
        image->setColor(asSelected ? selectedCardColor : deselectedCardColor);
    }
}

void Card::setHeld(bool held) {
    held_ = held;
    node().setSortingOrder(held ? kHeldOrder : 0);
}

void Card::update(float elapsed) {
    if (held_) return;
    Vec2 place = CardInitialPos;
    // The lift is in world units and positions are the parent's, so it is converted, rotation and
    // scale included.
    if (selected_) place += node().parent()->toWorld().inverse().turn({0, kSelectedLift});
    if (node().position() != place) node().setPosition(glide(node().position(), place, elapsed));
}

}  // namespace mg::rummy
