/*
 * Builds the hand from the server's groups and runs the short refresh that follows a change to it.
 * CreateAllGroups() checks the whole snapshot, then clears and refills the hand. Other changes end
 * in refreshLayout(), a routine that waits for the cards to settle, reports the hand if asked to,
 * and may send the pending discard. params.groupLayoutUpdated is false while that runs, which is
 * what holds taps back.
 */
#include "games/rummy/hand/group_manager.h"

#include "games/rummy/screens/card_face.h"
#include "platform/motion/tween.h"

namespace mg::rummy {
namespace {

constexpr float kRefreshStep = 0.1f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kDealPause = 0.5f;
constexpr size_t kMaxCardsShown = 2 * eachPlayerCardCount;

}  // namespace

GroupManager::GroupManager(Node& node, Hand& hand, DealAnimation& deal, ScoreManager& score, EmitterManager& emitter,
                           UIManager& ui)
    : TableComponent(node), hand_(hand), deal_(deal), score_(score), emitter_(emitter), ui_(ui) {
    deal.onHalfDealt.add(*this, [this] { start(finishDeal()); });
    events.stopEveryCoroutineInGame.add(*this, [this] {
        stopRoutines();
        // A refresh stopped halfway would leave this false, and Hand::pressed() would go on
        // ignoring taps.
        params.groupLayoutUpdated = true;
        params.lastDiscardedCard.reset();
    });
}

void GroupManager::CreateAllGroups(const AllGroupsObject& groupsData, bool initialCardAnimation) {
    size_t count = 0;
    for (const GroupObject& group : groupsData.groupCardData) {
        // The count runs on over all the groups, so the limit is on the whole hand.
        if ((count += group.cards.size()) > kMaxCardsShown) throw std::out_of_range("too many cards for a hand");
        for (const CardObject& card : group.cards) GetCardSprite(scene(), card.cardName, card.suitName);
    }

    hand_.clear();
    for (const GroupObject& source : groupsData.groupCardData) {
        if (source.cards.empty()) continue;
        Group& group = hand_.addGroup();
        group.SetGroupStatus(source.groupType, source.totalCardsum);
        for (const CardObject& card : source.cards) hand_.addCard(group, card);
    }
    hand_.arrange();
    for (Card* card : hand_.cards()) card->jumpToPlace();
    // addCard() raised this for each card, though the hand is now just what the server sent.
    hand_.isAheadOfServer = false;
    params.isCardCurrentlyPicking = false;  // a card on its way into the hand went with the rest
    // An empty refresh sends nothing; it holds taps back for 2 * 0.1 + 0.1 = 0.3 seconds.
    UpdateGroupLayout({});
    score_.DisplayTotalScore(groupsData.points);

    params.initialCardAnimationOver = !initialCardAnimation;
    // The status bars then wait for finishDeal(), which onHalfDealt starts.
    if (initialCardAnimation) return deal_.play();
    EnableGroupStatusBar();
}

Routine GroupManager::finishDeal() {
    co_await seconds(kDealPause);
    EnableGroupStatusBar();
    co_await seconds(kDealPause);
    punchScale(closeDeckRect, {0.08f, 0.08f}, kDealPause, 2);
    params.initialCardAnimationOver = true;
}

void GroupManager::EnableGroupStatusBar() {
    for (Group* group : hand_.MyGroups()) group->show();
    hand_.UpdateGroupData();
}

bool GroupManager::CanCreateNewgroup(bool groupCreatedViaDragging) const {
    if (!groupCreatedViaDragging && params.selectedCardsCount < minimumCardsToCreateGroup) return false;
    const auto& groups = hand_.MyGroups();
    // At the limit a new group is still possible when some group is selected whole: it empties as
    // its cards move, arrange() drops it, and the count does not grow.
    return std::ssize(groups) < params.playerMaxGroupCount || std::ranges::any_of(groups, &Group::isWhollySelected);
}

bool GroupManager::CreateNewGroup(bool groupCreatedViaDragging) {
    const bool allowed = CanCreateNewgroup(groupCreatedViaDragging) && !hand_.SelectedCards().empty();
    if (allowed) {
        audio.Play(sound::GroupCreation);
        Group& group = hand_.addGroup();
        // move() leaves the selection as it is, while UpdateGroupData() clears it and so has to
        // wait until the loop is done.
        for (Card* card : hand_.SelectedCards()) {
            hand_.move(*card, group, group.GroupCardsList.size());
            card->setHeld(false);
        }
        group.show();
        hand_.UpdateGroupData();
        UpdateGroupLayout(kRefreshAndValidate);
    } else {
        hand_.DeselectOtherCards();
        ui_.OpenNotificationBar(fmt::format("You can assemble only {} groups*", params.playerMaxGroupCount));
    }
    ui_.SetBottomBarButtonState(false);
    return allowed;
}

Routine GroupManager::refreshLayout(Refresh refresh) {
    params.groupLayoutUpdated = false;
    co_await seconds(2 * kRefreshStep);
    // This reads the discard marks, which building the list for the server may clear, so it goes
    // first.
    if (refresh.updateGroupData) hand_.UpdateGroupData();
    if (refresh.validateGroups) emitter_.SendGroupCardsData(refresh.validateGroupsWithPickedDiscardCard);
    co_await seconds(kRefreshStep);
    params.isCardMoving = false;
    if (refresh.discardACard) score_.DiscardCardAfterScoreUpdation();
    params.groupLayoutUpdated = true;
}

void GroupManager::CheckForGroupLayoutUpdate(Card& card, bool cardIsSettled) {
    card.setHeld(false);
    if (cardIsSettled) return UpdateGroupLayout(kRefreshAndValidate);
    // The wait belongs to the card: whatever takes the card away reports the hand itself.
    params.groupLayoutUpdated = false;
    card.after(kSettleSeconds, [this] { UpdateGroupLayout(kRefreshAndValidate); });
}

}  // namespace mg::rummy
