#pragma once

#include <array>
#include <string>

#include "kit/ui/money.h"
#include "platform/json/wire_text.h"

namespace mg::minesvorn {

inline constexpr int kTeamSize = 5;
inline constexpr float kTurnSeconds = 10;

// What reading a launch record starts afresh.
struct SessionFlags {
    bool socketConected = false;
    bool isSocketConnected = false;  // and the server has answered its authentication
    bool internetSlow = false;
    bool gameStart = false;  // the server has answered an authentication
    bool Auth = false;       // and the home screen was set up
    bool Pause = false;      // the connection is being replaced: the next "multiplierDetails" is a snapshot
    bool isFirst = false;    // Play has been pressed
    bool isPingStable = false;
    bool isBackground = false;
    bool isGameWin = false;  // a cash-out is under way or done
    bool isGameOver = false;
    bool isBetPlaces = false;
    bool isStakeKnown = false;  // a stake was placed in this run, so a round in play is known to carry it
};

struct GlobalParam : SessionFlags {
    bool isCoins() const { return plateform == "zentrix_ludo"; }
    kit::Currency currency() const { return {.isCoins = isCoins(), .coinGap = ""}; }

    bool developerMode = true;  // until a launch record is parsed
    bool isDataFetchDone = false;
    bool connectedToInternet = false;

    WireText PlayerID;
    WireText _id;  // of the contest
    WireText PlayerName;
    WireText AuthToken;
    WireText MatchID;
    std::string serverURL;
    std::string plateform = "zentrix_ludO";

    int row = 4;
    int col = 4;
    int mines = 1;
    int diamonds = 15;
    int minbetAmount = 1000;
    int maxbetAmount = 5000;
    int defaultAmount = 1000;  // the last stake placed
    std::array<float, 4> bidButtons{50, 100, 150, 500};

    // Five names, then their strike rates or wicket counts.
    std::array<std::string, 2 * kTeamSize> batsmanNames{"Aarav", "Ishaan", "Kunal", "Manav", "Rehan",
                                                        "32",    "35",     "21",    "33",    "54"};
    std::array<std::string, 2 * kTeamSize> bowlerNames{"Dhruv", "Jatin", "Omkar", "Tejas", "Yash",
                                                       "20",    "4",     "11",    "3",     "13"};
};

namespace event {
inline constexpr auto AuthPlayer = "authPlayer";
inline constexpr auto Ping = "ping";
inline constexpr auto PlaceBet = "placeBet";
inline constexpr auto BoxClick = "boxClick";
inline constexpr auto CashOutAmount = "cashOutAmount";
inline constexpr auto TimerOver = "timerOver";
inline constexpr auto ReconnectGame = "reconnectGame";

inline constexpr auto AuthStatus = "authStatus";
inline constexpr auto WalletDetails = "walletDetails";
inline constexpr auto MultiplierDetails = "multiplierDetails";
inline constexpr auto CashoutWalletDetails = "cashoutWalletDetails";
inline constexpr auto GameOver = "gameOver";
inline constexpr auto ErrorBetPlace = "errorBetPlace";
inline constexpr auto Pong = "pong";
}  // namespace event

}  // namespace mg::minesvorn
