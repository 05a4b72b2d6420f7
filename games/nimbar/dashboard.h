/*
 * Declares the view of live players and of the bet tabs, all working on the Values shared through
 * Services. Callers push the player lists in, while the player's own bets are picked up in
 * lateUpdate(). The choice of tab lives in Values as two flags, which selectTab() keeps opposite.
 */
#pragma once

#include "games/nimbar/emitter.h"
#include "kit/ui/avatars.h"

namespace mg::nimbar {

// Who is playing: the live list under "All Bets", and the player's own under "My Bets".
class Dashboard : public Component {
public:
    Dashboard(Node& UserDashboard, Services& game, Emitter& emitter);

    void ShowUserList();
    void hideUserList();
    void HandleUsersList(const std::vector<UserList>& allUsers);

    void ShowAllBets();
    void HandleUserDashboard(const std::vector<ThisUser>& allUsers);  // one row of stakes for each
    void ResetAllBetsData();
    static void ClearChildren(Node& listObj);

    void ShowMyBets();
    void DestroyMyBetList();
    void HandleMyBetsDashboard(const ThisUser& mybets);

    // Selecting a tab at the start gives both flags and both views a matching state.
    void onStart() override { ShowAllBets(); }
    void lateUpdate(float elapsed) override;

private:
    void selectTab(bool mine);
    void fillLiveRows(const std::vector<UserList>& allUsers);
    void fillBetRow(Node& row, const ThisUser& user, float stake, float win);
    void MyBetsRequest();
    ThisUser ownBets() const;

    Services& game;
    // Initialised from game, so it has to stay declared after it.
    Values& values = game.values;
    Emitter& emitter;
    kit::Avatars& avatars = node().add<kit::Avatars>("avatar/");
    Text& betCountGO = node().find("filter/betsCount").child(0).get<Text>();
    Image& AllBetsGO = bind("top/Btns/allBet");
    Image& MyBetsGO = bind("top/Btns/myBet");
    Node& allBetsView = bind("allBetsView");
    Node& myBetsView = bind("myBetsView");
    Node& UserBetListGO = bind("UserBetListGO");
    Node& ListGO = bind("UserBetListGO/List");
    Text& totalCountGO = bind("usersCount/value");
    Node& noFlight = bind("noFlight");
    Node& UserListContent = bind("UserListContent");
    // Needs at least one child from the start, which serves as the first row and as the pattern
    // for the second.
    Node& MyBetListContent = bind("MyBetListContent");
    const Color cashedOut;
};

}  // namespace mg::nimbar
