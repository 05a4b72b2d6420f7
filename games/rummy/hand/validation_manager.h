#pragma once

#include "games/rummy/hand/group_manager.h"

namespace mg::rummy {

// Takes the server's verdict on the hand. Where the two disagree about the cards, the server is right.
class ValidationManager : public TableComponent {
public:
    ValidationManager(Node& node, Hand& hand, GroupManager& groups, ScoreManager& score)
        : TableComponent(node), hand_(hand), groups_(groups), score_(score) {}

    // A verdict that differs from the hand gives the table the server's, if `mayRebuild`: else it is left alone.
    void SetGroupValidationStatus(const AllGroupsObject& groupsData, bool mayRebuild = true);

private:
    bool matches(const AllGroupsObject& groupsData) const;

    Hand& hand_;
    GroupManager& groups_;
    ScoreManager& score_;
};

}  // namespace mg::rummy
