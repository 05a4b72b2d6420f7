#pragma once

#include "games/rummy/state/records.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace mg::rummy {

// A card of the hand. Unless something holds it, it glides to its place.
class Card : public Widget {
public:
    Card(Node& node, CardObject card);

    bool IsSelected() const { return selected_; }
    void setSelected(bool selected);
    void tint(bool asSelected);
    // A finger, a flight or the finish slot has it: it stays where it is put, above the rest.
    void setHeld(bool held);
    void jumpToPlace() { node().setPosition(CardInitialPos); }

    void update(float elapsed) override;

    CardObject data;      // its place in there is not kept up to date
    Vec2 CardInitialPos;  // its place in the hand
    Touchable& touch = node().get<Touchable>();

private:
    Image& CardFrontImageComponent = bind("cardFront");
    Image& wildJokerImageGO = bind("wildJokerImageGO");
    bool selected_ = false;
    bool held_ = false;
};

// Covers most of what is left of the way in a tenth of a second, at any frame rate.
Vec2 glide(Vec2 from, Vec2 to, float elapsed);

}  // namespace mg::rummy
