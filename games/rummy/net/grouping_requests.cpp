/*
 * Keeps a short queue of what was sent, and matches each verdict to an entry by its card ids.
 * Sending appends to the queue, and isOnTheLatest marks entries as answered, so a verdict changes
 * how the next one is judged.
 */
#include "games/rummy/net/grouping_requests.h"

#include <algorithm>

namespace mg::rummy {
namespace {

// Enough to cover the longest wait for a verdict: the player makes a few moves a second at most.
constexpr size_t kRemembered = 32;

}  // namespace

void GroupingRequests::grouped(const std::vector<CardObject>& cards) {
    Groups groups;
    // Only neighbours are compared, so cards numbered 1, 1, 2, 1 make three groups. The check for
    // an empty list opens the first group even if its number is -1.
    for (int last = -1; const CardObject& card : cards) {
        if (groups.empty() || card.groupNo != last) groups.emplace_back();
        last = card.groupNo;
        groups.back().push_back(card.cardId.str());
    }
    requests_.push_back({std::move(groups), connection_});
    if (requests_.size() > kRemembered) requests_.pop_front();
}

void GroupingRequests::declared() {
    requests_.push_back({.connection = connection_, .isGrouping = false});
    if (requests_.size() > kRemembered) requests_.pop_front();
}

bool GroupingRequests::isOnTheLatest(const AllGroupsObject& verdict) {
    Groups named;
    for (const GroupObject& group : verdict.groupCardData) {
        if (group.cards.empty()) continue;  // the table skips it too
        auto& ids = named.emplace_back();
        for (const CardObject& card : group.cards) ids.push_back(card.cardId.str());
    }
    // The search runs from the back, because the same groups may have been sent twice and the
    // later sending counts.
    const auto sentThese = std::ranges::find_if(requests_.rbegin(), requests_.rend(), [&](const Request& request) {
        return request.isGrouping && request.groups == named;
    });
    // The base of a reverse iterator lies one past its element, hence the step back.
    auto answered = sentThese != requests_.rend()
                        ? std::prev(sentThese.base())
                        : std::ranges::find_if(requests_, [&](const Request& request) {
                              return request.isGrouping && request.connection == connection_ && !request.isAnswered;
                          });
    if (answered == requests_.end()) {
        return requests_.empty() || (requests_.back().isGrouping && requests_.back().connection == connection_);
    }
    // Those before it will not be answered now.
    for (auto request = requests_.begin(); request <= answered; ++request) request->isAnswered = true;
    // With A, B and C sent, a verdict on B marks A and B as answered and returns false, since C is
    // newer.
    return answered == std::prev(requests_.end()) && answered->connection == connection_;
}

}  // namespace mg::rummy
