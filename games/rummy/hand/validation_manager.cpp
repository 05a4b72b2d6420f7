/*
 * Lays the server's verdict over the hand. SetGroupValidationStatus() first has matches() compare
 * the two card by card; if they agree, the statuses and points are filled in, and if not, the hand
 * is either rebuilt from the server's groups or left as it is.
 */
#include "games/rummy/hand/validation_manager.h"

namespace mg::rummy {
namespace {

std::string describe(const CardObject& card, size_t groupNo, size_t placement) {
    return fmt::format("{} {}_{} wild {} at {}/{}", card.cardId, card.cardName, card.suitName, card.isWildCard, groupNo,
                       placement);
}

}  // namespace

void ValidationManager::SetGroupValidationStatus(const AllGroupsObject& groupsData, bool mayRebuild) {
    if (!matches(groupsData)) {
        if (mayRebuild) return groups_.CreateAllGroups(groupsData, false);
        return log.info("the verdict is on a hand since changed, and is left alone");
    }

    for (size_t g = 0; Group * group : hand_.MyGroups()) {
        const GroupObject& verdict = groupsData.groupCardData[g++];
        // matches() has checked the counts, so the verdict's indexes hold. The picked mark can be
        // raised here but not lowered.
        for (size_t i = 0; Card * card : group->GroupCardsList)
            card->data.isPickedCard |= verdict.cards[i++].isPickedCard;
        group->SetGroupStatus(verdict.groupType, verdict.totalCardsum);
    }
    score_.DisplayTotalScore(groupsData.points);
}

bool ValidationManager::matches(const AllGroupsObject& groupsData) const {
    const auto& groups = hand_.MyGroups();
    if (groups.size() != groupsData.groupCardData.size()) return false;
    for (size_t g = 0; g < groups.size(); ++g) {
        const auto& mine = groups[g]->GroupCardsList;
        const auto& theirs = groupsData.groupCardData[g].cards;
        if (mine.size() != theirs.size()) return false;
        for (size_t i = 0; i < mine.size(); ++i) {
            const std::string client = describe(mine[i]->data, g, i);
            // The client's numbers are where the card lies, the server's are those written on its
            // card, so the third card of the first group has to say 0/2.
            const std::string server = describe(theirs[i], theirs[i].groupNo, theirs[i].cardPlacementIndex);
            if (client == server) continue;
            log.info(fmt::format("card not matched: server {}, client {}", server, client));
            return false;
        }
    }
    return true;
}

}  // namespace mg::rummy
