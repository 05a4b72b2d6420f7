#pragma once

#include "games/callbreak/card.h"
#include "games/callbreak/turn_timer.h"
#include "kit/ui/notice.h"

namespace mg::callbreak {

// One seat: who sits in it, their bid and tricks, their turn timer and their cards.
class GamePlayers : public Widget {
public:
    GamePlayers(Node& node, GlobalParams& params, kit::TableServices& table);

    bool isLocal() const { return PlayerIndex == 0; }
    void sit(const PlayerData& player);
    // The name and picture alone: the seat keeps its play, and only a leave or missed turns clear it.
    void rename(const PlayerData& player);
    void vacate();
    void leave();
    bool hasLeft() const { return hasLeft_; }

    void announceBid(int bid);
    void hideBidBubble() { BidObj.hide(); }
    void setBid(int bid, int tricks);
    void setTricks(int tricks);
    void ResetPlayerDetails();

    // Cards

    void takeIntoHand(Card& card);
    void layInMiddle(Card& card);
    void throwToMiddle(Card& card);
    // Until the server confirms a card that was dropped, it is still in the hand, but takes no room there.
    void holdOut(Card& card);
    Card* heldOut() const { return heldOut_; }  // sent, and not yet known to be taken or refused
    void dropAllCards();
    Card* findInHand(const CardData& card) const;
    bool hasInMiddle(const Card& card) const { return card.node().parent() == &CardThrownPos; }
    bool holdsNoCards() const { return myPlayerCards.empty(); }

    void showHand();
    // Raises the cards that are listed and dims the others. True when one can be dragged.
    bool markAllowed(const std::vector<Cards>& canMoveCards);
    void ResetMyPlayerCards();

    void onScreenResized() override { arrangeHand(0); }

    std::string PlayerID;
    std::string PlayerName;
    TurnTimer& timer;
    Node& WinCardHolders = bind("WinCardHolders");

private:
    float thrownRotation() const { return PlayerIndex == 2 ? 90 : PlayerIndex == 3 ? -90 : 0; }
    void arrangeHand(float seconds);
    void UpdateOpponentPlayerCard();
    void setLeft(bool left);

    kit::TableServices& table;
    const int PlayerIndex;  // 0 the local seat, 1 opposite, 2 and 3 at the sides
    int BidValue = 0;
    bool hasLeft_ = false;
    std::vector<Card*> myPlayerCards;  // in the hand, from the left
    Card* heldOut_ = nullptr;

    Text& PlayerNameGameTxt = bind("PlayerNameGameTxt");
    Image& PlayerImage = bind("PlayerImage");
    Node& nameAndBidObj = bind("nameAndBidObj");
    Node& playerLeftObj = bind("playerLeftObj");
    kit::Notice& BidObj = node().find("BidObj").add<kit::Notice>();
    Text& BidProfileTxt = bind("BidProfileTxt");
    Image& BidBG = bind("BidBG");
    Text& BidValueBGTxt = bind("BidValueBGTxt");
    Node& CardHolderObj = bind("CardHolderObj");
    Node& initialCardPos = bind("initialCardPos");
    Node& CardThrownPos = bind("CardThrownPos");
};

}  // namespace mg::callbreak
