/*
 * Carries out picks and discards, both in the state (hand, open pile, flags in params) and as
 * flights on the screen. Landing callbacks destroy the flying card or release the held one, and
 * clear the flags that a move raised to keep others out. A discard that flies enters the open pile
 * only when it lands. Such flights are therefore kept in discards_ and finished early before a
 * pick from that pile, its replacement or the next flight to it.
 */
#include "games/rummy/hand/card_manager.h"

#include "games/rummy/screens/card_face.h"

namespace mg::rummy {
namespace {

constexpr Vec2 kAutoplayScale{1.02f, 0.95f};
constexpr float kPickRise = 1.7f;  // world units above its place, from where a picked card drops into the hand
constexpr float kNewGroupPause = 0.5f;

}  // namespace

CardManager::CardManager(Node& node, Parts parts)
    : TableComponent(node),
      hand_(parts.hand),
      groups_(parts.groups),
      pile_(parts.pile),
      flights_(parts.flights),
      players_(parts.players),
      ui_(parts.ui) {
    events.stopEveryCoroutineInGame.add(*this, [this] {
        stopRoutines();
        for (Tween& discard : std::exchange(discards_, {})) discard.kill();
    });
}

void CardManager::PickedServerCard(const CardObject& cardObj, std::string_view playerId,
                                   std::string_view pickedDeckName) {
    Player& seat = players_.seatOf(playerId);
    const bool isMine = params.isMe(playerId);
    const bool fromOpenPile = pickedDeckName == kOpenDeck;
    const Node& from = fromOpenPile ? openDeckRect : closedDeckRect;
    const CardObject card = cardObj;  // it may be the announced card, which is cleared below
    if (isMine) GetCardSprite(scene(), card.cardName, card.suitName);
    // Comes before the flags and the flight: if it throws, no move has been started that would
    // still have to land.
    if (fromOpenPile) takeFromOpenPile(card);

    audio.Play(sound::CardPick);
    // Keeps DeckTaps from picking until the card arrives. Both flights below clear it on landing.
    params.isCardMoving = true;
    (fromOpenPile ? params.openDeckPickedCard : params.closedDeckPickedCard).reset();
    if (isMine) return flyIntoHand(card, from);
    flyToSeat(fromOpenPile ? flights_.launch(card, from, cardInstantiationScale)
                           : flights_.launchFaceDown(from, cardInstantiationScale),
              seat);
}

void CardManager::takeFromOpenPile(const CardObject& card) {
    // A discard still in the air is not in the pile yet, and may be the very card that was picked.
    landDiscards();
    const CardObject* top = pile_.top();
    if (!top || top->cardName.str() != card.cardName.str() || top->suitName.str() != card.suitName.str()) {
        throw std::runtime_error("the picked card is not on top of the open pile");
    }
    pile_.removeTop();
}

void CardManager::flyIntoHand(CardObject picked, const Node& from) {
    picked.isDiscarded = false;
    picked.isPickedCard = true;
    // An empty hand has no last group to join, so it gets a new one without asking whether another
    // fits.
    const bool makesGroup = hand_.MyGroups().empty() || groups_.CanCreateNewgroup(true);
    Group& group = makesGroup ? hand_.addGroup() : *hand_.MyGroups().back();
    Card& card = hand_.addCard(group, std::move(picked));
    hand_.arrange();
    params.isCardCurrentlyPicking = true;
    params.groupLayoutUpdated = false;

    card.jumpToPlace();
    const Vec2 target = card.node().worldPosition() + Vec2{0, kPickRise};
    // While it is held, Card::update leaves it alone; otherwise it would pull against the tween.
    // Once released, 1.7 units above its place, it glides down by itself.
    card.setHeld(true);
    card.node().setWorldPosition(from.worldPosition());
    card.node().setScale(cardInstantiationScale);
    tweenWorldPosition(card.node(), target, cardPickingTime).onComplete([this, &card] {
        audio.Play(sound::CardDiscard);
        card.node().setScale(1);
        card.setHeld(false);
        params.isCardCurrentlyPicking = params.isCardMoving = false;
        groups_.UpdateGroupLayout(kRefreshAndValidate);
    });

    if (!makesGroup) return;
    // A Ref, because the group can be gone when the pause ends. The group shows after 0.5 s and
    // the button bar follows at 1 s.
    after(kNewGroupPause, [made = Ref(group)] {
        if (made) made->show();
    });
    after(2 * kNewGroupPause, [this] { ui_.SetBottomBarButtonState(false); });
}

void CardManager::flyToSeat(Node& card, Player& seat) {
    tweenScale(card, opponentCardInstantiationScale, cardPickingTime);
    tweenWorldPosition(card, seat.node().worldPosition(), cardPickingTime).onComplete([this, &card, &seat] {
        punchScale(seat.loaderImage.node(), {0.2f, 0.2f}, 0.3f, 1);
        audio.Play(sound::CardDiscard);
        card.destroy();
        params.isCardMoving = false;
    });
}

void CardManager::DiscardCard(bool discardFromDragging) {
    if (hand_.SelectedCards().empty() || !params.hasTimeToMove()) return;
    // lastDiscardedCard is set below before anything flies, so a second call during the flight
    // ends here. With several cards selected it is not clear which one to discard, so all that
    // happens is a deselection.
    if (!params.isCardPickedFromDeck || params.lastDiscardedCard || hand_.SelectedCards().size() > 1) {
        hand_.DeselectOtherCards();
        return ui_.SetBottomBarButtonState(false);
    }

    Card& card = *hand_.SelectedCards().front();
    // Copied, since the card leaves the hand below while its data is still needed for the pile and
    // the flight.
    const CardObject discarded = card.data;
    params.lastDiscardedCard = discarded;
    // Runs at once for a dragged card, which the finger has already brought to the pile, and on
    // landing for one that flies.
    const auto report = [this] {
        params.isCardDiscarded = params.isCardMoving = false;
        hand_.UpdateGroupData();
        groups_.UpdateGroupLayout({.updateGroupData = true, .discardACard = true});
    };
    if (discardFromDragging) {
        hand_.remove(card);
        pile_.add(discarded);
        report();
    } else {
        params.isCardDiscarded = params.isCardMoving = true;
        params.groupLayoutUpdated = false;
        // Launched before the removal, because the flight starts from the card's own node.
        Node& flying = flights_.launch(discarded, card.node(), {1, 1});
        hand_.remove(card);
        tweenScale(flying, kDiscardingScale, cardPickingTime);
        flyToOpenPile(flying, discarded, cardDiscardingTime, report);
    }
    ui_.SetBottomBarButtonState(false);
}

void CardManager::DiscardOpponentCard(const CardObject& cardObj, std::string_view playerId) {
    Node& flying = flights_.launch(cardObj, players_.seatOf(playerId).node(), opponentCardInstantiationScale);
    tweenScale(flying, cardInstantiationScale, cardDiscardingTime);
    flyToOpenPile(flying, cardObj, cardDiscardingTime);
}

void CardManager::playForMe(const CardObject& card) {
    // If the player had already picked, the card must come out of the hand. If not, it goes
    // straight from the closed pile to the open one and the hand keeps its cards.
    Card* picked = params.isCardPickedFromDeck ? hand_.GetPickedCard(card) : nullptr;
    if (params.isCardPickedFromDeck && !picked) throw std::runtime_error("the card to play is not in the hand");

    Node& flying = picked ? flights_.launch(card, picked->node(), cardInstantiationScale)
                          : flights_.launch(card, closedDeckRect, kAutoplayScale);
    if (picked) {
        hand_.remove(*picked);
    } else {
        audio.Play(sound::CardPick);
    }
    params.isCardPickedFromDeck = false;
    // autoPlayEnabled locks both dragging and picking until the card has landed.
    params.autoPlayEnabled = params.isCardMoving = true;
    ui_.SetBottomBarButtonState(false);
    flyToOpenPile(flying, card, cardPickingTime, [this] {
        params.isCardDiscarded = params.autoPlayEnabled = params.isCardCurrentlyPicking = params.isCardMoving = false;
        groups_.UpdateGroupLayout({.updateGroupData = true, .validateGroups = true});
        hand_.DeselectOtherCards();
    });
}

void CardManager::flyToOpenPile(Node& flying, const CardObject& card, float seconds, std::function<void()> landed) {
    landDiscards();
    // The callback keeps its own copies of card and landed, since the caller's are gone by the
    // time the card arrives.
    discards_.push_back(
        tweenWorldPosition(flying, openDeckRect.worldPosition(), seconds).onComplete([=, this, &flying] {
            flying.destroy();
            pile_.add(card);
            if (landed) landed();
        }));
}

void CardManager::replaceOpenPile(const std::vector<CardObject>& discardedCards) {
    // A discard that landed after the replacement would be put on top of the server's list.
    landDiscards();
    pile_.replace(discardedCards);
}

// Events can come faster than cards fly, and the pile must change in the server's order.
void CardManager::landDiscards() {
    // The list is emptied before the loop, so whatever a landing sets off cannot change what is
    // being walked. Flights that ended by themselves stay listed until the next call, hence the
    // test.
    for (Tween& discard : std::exchange(discards_, {})) {
        if (!discard.done()) discard.complete();
    }
}

}  // namespace mg::rummy
