#pragma once

#include <deque>
#include <string>
#include <vector>

#include "games/rummy/state/records.h"

namespace mg::rummy {

// The hands that the table has told the server of, so that a verdict ("myCardsPointsAndGroup") can be told from one on
// a hand that the player has changed since. A verdict names no request: the one it answers is the last that sent the
// very groups it names, or else the first still unanswered on its connection, where answers keep the requests' order.
class GroupingRequests {
public:
    void connected() { ++connection_; }
    void grouped(const std::vector<CardObject>& cards);  // "myCardsForGroup"
    void declared();                                     // "cardDeclared", whose own answer gives the hand anew

    // Whether the verdict is on the hand that the server was last told of, on this connection: only such a verdict
    // may give the table its own hand. A verdict that answers nothing known is on the latest, unless that went on an
    // earlier connection or was a declaration.
    bool isOnTheLatest(const AllGroupsObject& verdict);

private:
    using Groups = std::vector<std::vector<std::string>>;  // card ids, group by group
    struct Request {
        Groups groups;  // none for a declaration
        int connection = 0;
        bool isGrouping = true;
        bool isAnswered = false;
    };

    std::deque<Request> requests_;  // the latest last
    int connection_ = 0;
};

}  // namespace mg::rummy
