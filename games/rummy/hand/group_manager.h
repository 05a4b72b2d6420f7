#pragma once

#include "games/rummy/hand/deal_animation.h"
#include "games/rummy/hand/score_manager.h"

namespace mg::rummy {

// What a layout refresh does beside letting the cards settle.
struct Refresh {
    bool updateGroupData = false;
    bool discardACard = false;
    bool validateGroups = false;
    bool validateGroupsWithPickedDiscardCard = false;
};

inline constexpr Refresh kRefreshAndValidate{true, false, true, true};

// Builds the hand from the server's groups, makes new groups, and has every change judged by the server.
class GroupManager : public TableComponent {
public:
    GroupManager(Node& node, Hand& hand, DealAnimation& deal, ScoreManager& score, EmitterManager& emitter,
                 UIManager& ui);

    // Throws, with the hand untouched, for groups that cannot be shown.
    void CreateAllGroups(const AllGroupsObject& groupsData, bool initialCardAnimation);
    bool CanCreateNewgroup(bool groupCreatedViaDragging) const;
    bool CreateNewGroup(bool groupCreatedViaDragging);  // of the selected cards; false when it is refused

    // Taps, drags and picks wait until it is over.
    void UpdateGroupLayout(Refresh refresh) { start(refreshLayout(refresh)); }
    // Lets go of a held card, and reports the hand once it is back in its place.
    void CheckForGroupLayoutUpdate(Card& card, bool cardIsSettled);

private:
    Routine refreshLayout(Refresh refresh);
    Routine finishDeal();
    void EnableGroupStatusBar();

    Hand& hand_;
    DealAnimation& deal_;
    ScoreManager& score_;
    EmitterManager& emitter_;
    UIManager& ui_;
    Node& closeDeckRect = bind("ClosedDeck");
};

}  // namespace mg::rummy
