#pragma once

#include "games/rummy/state/table_component.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"

namespace mg::rummy {

// The discarded cards: the top one on the table, and all of them in their panel. Its node is that panel.
class OpenPile : public TableComponent {
public:
    explicit OpenPile(Node& node);

    const CardObject* top() const { return discardedCardsPile.empty() ? nullptr : &discardedCardsPile.back(); }
    bool CheckIfLastDiscardedCardIsJoker() const;

    void add(const CardObject& card);
    void removeTop();
    // Silently. Throws, with the pile untouched, for cards that cannot be shown.
    void replace(const std::vector<CardObject>& discardedCards);

    void onEnable() override;

    Node& discardedCardsPileImageGO = scene().find("discardedCardsPileImageGO");

private:
    void UpdateDiscardedCardsPile(bool reconnectionUpdate);
    void UpdateCardsInDiscardedPanel();

    std::vector<CardObject> discardedCardsPile;  // oldest first
    Node& openDiscardedCardsButtonGo = scene().find("openDiscardedCardsButtonGo");
    Node& emptyPileText = discardedCardsPileImageGO.find("emptyPileText");
    Node& wildJokerImageGO = discardedCardsPileImageGO.find("wildJokerImageGO");
    ScrollView& discardedCardsPanelScrollRect = bind("discardedCardsPanelScrollRect");
    const Sprite openDeckInitialImage = discardedCardsPileImageGO.get<Image>().sprite();
    const Vec2 discardedCardImageInitialWidthHeight = discardedCardsPileImageGO.size();
    const Vec2 discardedCardImageInitialPosition = discardedCardsPileImageGO.position();
};

}  // namespace mg::rummy
