/*
 * Fills the matchmaking screen from the shared params and the list of players, and counts the
 * waiting time down. showRoom brings up the screen and sets the countdown, and update then lowers
 * it frame by frame. The opponents' slots are refilled from scratch with each list.
 */
#include "games/ludo/search_screen.h"

#include <algorithm>

#include "games/ludo/texts.h"
#include "platform/base/numbers.h"
#include "platform/base/strings.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

void SearchScreen::showRoom(const std::vector<UserDetails>& players, float waitingSeconds, float beforeTheNews) {
    ui_.Authcation();
    // at throws on an empty list, so a room needs at least one player. The first player's flag
    // decides for the whole room.
    params.isWaitingTimerStarted = players.at(0).isWaitingTimerStarted;
    const bool runs = params.isWaitingTimerStarted && waitingSeconds > 0;
    // Told 10 seconds with 0.02 of the frame before the news, the countdown starts at 10.02. A
    // frame of 0.05 then leaves 9.97, which is 10 less the 0.03 after the news.
    params.waitingTimerTime = runs ? waitingSeconds + beforeTheNews : waitingSeconds;
    showTime();
    showSlots(players);
}

void SearchScreen::showSlots(const std::vector<UserDetails>& players) {
    addOpponent();
    addOpponentdetails(players);
}

void SearchScreen::onEnable() {
    WinAmountText.setLiteral(params.GamePrizeAmount);
    GameFeesText.setLiteral(params.GameEntryFee);
    UserNameText.setLiteral(shortName(params.PlayerName));
    if (!contains(params.PlayerAvatarImgName, "avatar")) params.PlayerAvatarImgName = "avatar31";
    services_.PlayerImageDownLoad(params.PlayerID, params.PlayerAvatarImgName, PlayerProfile);
}

// The server counts the search down too: the whole frame goes from it, however long the frame was.
void SearchScreen::update(float) {
    if (params.waitingTimerTime <= 0 || !params.isWaitingTimerStarted) return;
    params.waitingTimerTime -= engine().clock().frameTime;
    showTime();
    ui_.BottomSearchpanel.setActive(!ui_.Reconnectionplanel.isActive() && !ui_.NoInternetPanel.isActive());
}

void SearchScreen::addOpponent() {
    const int seats = parseInt(params.GameMaxPlayerLimit);
    // The player takes one seat without a slot here: a limit of 4 shows slots 0 to 2, a limit of 2
    // only slot 0.
    for (int i = 0; i < std::ssize(OpponentObject); ++i) OpponentObject[i]->setActive(i + 1 < seats);
}

// A lobby may shrink: the slots that nobody fills any more are searching again.
void SearchScreen::addOpponentdetails(const std::vector<UserDetails>& details) {
    if (OpponentObject.size() < 2) return;
    auto next = OpponentObject.begin();
    for (const UserDetails& player : details) {
        // The iterator moves on for opponents only, so the player's own entry leaves no gap.
        // Opponents beyond the last slot are dropped.
        if (player.playerID == params.PlayerID || next == OpponentObject.end()) continue;
        Node& slot = **next++;
        slot.find<Text>("OpponentName").setLiteral(shortName(player.playerName));
        services_.PlayerImageDownLoad(player.playerID, player.playerImageID, slot.bind("profileImage"));
        slot.find("profileobject").show();
    }
    for (; next != OpponentObject.end(); ++next) {
        (*next)->find<Text>("OpponentName").setText(emptyName_);
        (*next)->find("profileobject").hide();
    }
}

void SearchScreen::showTime() {
    // The last frame can take the countdown below zero, which is shown as 0.
    TimerText.setText(formatFixed(std::max(params.waitingTimerTime, 0.0f), 0));
}

}  // namespace mg::ludo
