/*
 * Fills the lists of players and bets from server data and from the client's own Values. Lists
 * handed in by callers are dropped while their view is not in use, so a late one cannot overwrite
 * another view. The player's own bets are instead compared with the last drawn state after each
 * frame and redrawn on a difference. Both tabs write to the one count label, which is why its
 * writers check the chosen tab first.
 */
#include "games/nimbar/dashboard.h"

#include "games/nimbar/amounts.h"
#include "kit/ui/clicks.h"
#include "platform/scene/scene.h"

namespace mg::nimbar {

Dashboard::Dashboard(Node& UserDashboard, Services& game, Emitter& emitter)
    : Component(UserDashboard), game(game), emitter(emitter), cashedOut(scene().color("good")) {
    kit::onClick(UserDashboard, "allBet", [this] { ShowAllBets(); });
    kit::onClick(UserDashboard, "myBet", [this] { ShowMyBets(); });
}

void Dashboard::ShowUserList() {
    // A list already on screen keeps its rows; only the first call after hideUserList() blanks
    // them.
    if (UserBetListGO.isActive()) return;
    // What it held belongs to an earlier round.
    fillLiveRows({});
    totalCountGO.setText("");
    UserBetListGO.show();
    noFlight.hide();
}

void Dashboard::hideUserList() {
    UserBetListGO.hide();
    noFlight.show();
    ResetAllBetsData();
}

void Dashboard::HandleUsersList(const std::vector<UserList>& allUsers) {
    if (!UserBetListGO.isActive()) return;
    // The count comes from Values and not from the size of the list, so it has to be stored before
    // this call.
    const std::string count = literal(values.ListUserCount);
    totalCountGO.setText("<sprite=0>  " + count + "  playing");
    if (values.ShowAllBets) betCountGO.setText("ALL BETS\n" + count);
    fillLiveRows(allUsers);
}

// The rows are a fixed set: with 10 rows and 3 users, rows 3 to 9 are hidden, and users beyond the
// last row are left out.
void Dashboard::fillLiveRows(const std::vector<UserList>& allUsers) {
    for (size_t i = 0; i < ListGO.children().size(); ++i) {
        Node& row = ListGO.child(i);
        row.setActive(i < allUsers.size());
        if (!row.isActive()) continue;
        const UserList& user = allUsers[i];
        row.find<Text>("name").setLiteral(user.playerName);
        Text& cashout = row.find<Text>("cashout");
        cashout.setText(kit::Currency{}(user.cashoutAmount));
        cashout.setColor(user.isCashout ? cashedOut : kWhite);
        // A multiplier of "0" or a single space leaves the column blank instead of showing "0x".
        row.find<Text>("x").setLiteral(user.multiplier == "0" || user.multiplier == " " ? " " : user.multiplier + "x");
    }
}

void Dashboard::selectTab(bool mine) {
    values.ShowMyBets = mine;
    values.ShowAllBets = !mine;
    myBetsView.setActive(mine);
    allBetsView.setActive(!mine);
    MyBetsGO.setAlpha(mine ? 1 : 0);
    AllBetsGO.setAlpha(mine ? 0 : 1);
    // The count starts at 0 on each switch and stays so until the chosen view is filled.
    betCountGO.setText(mine ? "My Bets\n0" : "ALL BETS\n0");
}

void Dashboard::ShowAllBets() {
    selectTab(false);
}

void Dashboard::HandleUserDashboard(const std::vector<ThisUser>& allUsers) {
    if (!values.ShowAllBets) return;
    betCountGO.setText(fmt::format("ALL BETS\n{}", allUsers.size()));
    UserListContent.destroyChildren();
    for (const ThisUser& user : allUsers) {
        Node& row = UserListContent.instantiate("BetRow");
        row.setId(std::string(TAG_USER_OBJECT));
        if (user.betAmount1 != 0) fillBetRow(row, user, user.betAmount1, user.winAmount1);
    }
}

void Dashboard::ResetAllBetsData() {
    // The label is shared, so it is left alone while My Bets is showing.
    if (allBetsView.isActive()) betCountGO.setText("ALL BETS\n0");
}

void Dashboard::ClearChildren(Node& listObj) {
    if (listObj.childCount() > 1) listObj.destroyChildren();
}

void Dashboard::ShowMyBets() {
    selectTab(true);
    MyBetsRequest();
}

void Dashboard::MyBetsRequest() {
    if (values.GameState == RocketState::RUNNING) emitter.SendMyBets();
    // Forgetting the last drawn state makes the next lateUpdate() redraw even when the bets are
    // unchanged; otherwise the 0 from selectTab() would stay.
    values.MyBetsData.reset();
}

// No event brings the player's own bets, so the view follows what the client knows of them.
void Dashboard::lateUpdate(float) {
    if (!values.ShowMyBets) return;
    ThisUser now = ownBets();
    // An empty MyBetsData equals nothing, so the first pass after a reset always draws.
    if (values.MyBetsData == now) return;
    DestroyMyBetList();
    HandleMyBetsDashboard(now);
    values.MyBetsData = std::move(now);
}

// A payout takes precedence over the riding win of the first bet: with 150 paid out, a WinningBet1
// of 180 is ignored. Riding wins count as 0 unless the flight is running.
ThisUser Dashboard::ownBets() const {
    const bool isRunning = values.GameState == RocketState::RUNNING;
    const float riding1 = isRunning ? values.WinningBet1 : 0;
    return {.playerName = values.PlayerName,
            .playerImageID = values.PlayerAvatar,
            .betAmount1 = static_cast<float>(values.MyFirstBet),
            .betAmount2 = static_cast<float>(values.MySecondBet),
            .winAmount1 = values.paidOut > 0 ? values.paidOut : riding1,
            .winAmount2 = isRunning ? values.WinningBet2 : 0,
            .cashoutAmount1 = values.paidOut};
}

// The first row stays, because HandleMyBetsDashboard() fills it and clones it. The loop relies on
// destroy() lowering childCount() at once.
void Dashboard::DestroyMyBetList() {
    while (MyBetListContent.childCount() > 1) MyBetListContent.child(1).destroy();
}

// Expects a single row, so DestroyMyBetList() has to run first or clones would pile up.
void Dashboard::HandleMyBetsDashboard(const ThisUser& mybets) {
    if (!values.ShowMyBets) return;
    const bool hasFirst = mybets.betAmount1 != 0;
    const bool hasSecond = mybets.betAmount2 != 0;
    const bool isRunning = values.GameState == RocketState::RUNNING;
    betCountGO.setText(fmt::format("My Bets\n{}", hasFirst + hasSecond));

    Node& row = MyBetListContent.child(0);
    // With two bets the second takes the existing row and the first goes into a clone; a lone bet
    // of either kind uses the existing row.
    if (hasSecond) fillBetRow(row, mybets, mybets.betAmount2, isRunning ? mybets.winAmount2 : mybets.cashoutAmount2);
    if (hasSecond && !hasFirst) return;
    // Also reached without any bet, where the stake of 0 turns the row into dashes.
    fillBetRow(hasSecond ? row.clone(MyBetListContent) : row, mybets, mybets.betAmount1,
               isRunning ? mybets.winAmount1 : mybets.cashoutAmount1);
}

// A stake of 0 means no bet and gives dashes in both columns, while a real stake without a win
// shows its win as a number.
void Dashboard::fillBetRow(Node& row, const ThisUser& user, float stake, float win) {
    row.find<Text>("user/name").setLiteral(user.playerName);
    row.find<Text>("bet/value").setText(stake != 0 ? generalNumber(stake) : "–");
    row.find<Text>("cashout/value").setText(stake != 0 ? generalNumber(win) : "–");
    avatars.show(row.find<Image>("user/dp"), user.playerImageID);
}

}  // namespace mg::nimbar
