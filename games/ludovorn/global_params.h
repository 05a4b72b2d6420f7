#pragma once

#include <string>
#include <vector>

#include "platform/json/wire_text.h"

namespace mg::ludovorn {

inline constexpr int kLastSpot = 56;            // the finish
inline constexpr float kLastTapSeconds = 0.5f;  // of play, after which a cash-out could arrive too late

// The session's state, which every part of the game shares and which outlives a game. Amounts are rupees, times
// seconds.
struct GlobalParams {
    WireText PlayerID = "5f0c2b7e9d3a4c1e8b6f0a21";
    WireText PlayerAuth = "development-token";
    WireText PlayerName = "Player";
    double WalletAmt = 0;
    WireText ContestID = "158";
    WireText GameID = "";
    float betAmount = 0;    // the stake riding on the current game: the one placed, or the server's word for it
    float chosenStake = 0;  // the one that Play offers, as its label shows
    float MinbetAmount = 500;
    float MaxbetAmount = 10000;
    std::string serverURL = "http://127.0.0.1:3000/";
    WireText MatchID = "1121";
    std::vector<double> gameBoard;  // a multiplier for each spot; 0 is a bomb

    float GameStartTime = 0;
    float MaxGameStartTime = 0;
    float GamePlayTime = 0;
    float GamePlayHeadStart = 0;  // what the news of the play time added for the frame it came in
    float MaxGamePlayTime = 0;
    double currentMultiplier = 0;
    double CashoutAmount = 0;
    double WinMultiplier = 0;

    bool IsGameStart = false;
    bool IsGameOver = false;  // once set, a join names no game
    bool IsDeveloperMode = false;
    bool connectedToServer = false;
    bool connectedToInternet = false;
    bool IsReconnection = false;  // the countdowns stand still
    bool isGameInBackground = false;
    bool isGameJoined = false;  // a stake rides on the current game
    bool isCashOut = false;
    // A tap has been sent and not yet answered: its button stays locked, whatever the timers say.
    bool betAwaited = false;
    bool cashOutAwaited = false;
    bool awaitedOnLostConnection = false;  // that tap went out on a connection that has since been lost
    int rollsSinceCashOut = 0;             // the server's rolls since the cash-out that is awaited went
    double cashOutSentAt = 0;              // on the clock that keeps going
    // This connection knows of a stake in the current game: it sent a bet or a cash-out in it, or joined it with one
    // riding. An answer names no game, so only then can one be this game's; a refusal of one tap says nothing of
    // another, and does not end this.
    bool isStakeOnConnection = false;

    float MoveTokenSpeed = 30;    // world units a second
    float greenPingMaxVal = 100;  // milliseconds
    float redPingMaxVal = 200;

    int SoundValue = 0;  // 1 is on
    int VibratValue = 0;
};

inline constexpr auto SoundKey = "SoundKey";
inline constexpr auto VibratKey = "VibrateKey";

namespace event {
inline constexpr auto AuthPlayer = "authPlayer";
inline constexpr auto JoinGame = "joinGame";
inline constexpr auto PlaceBet = "placeBet";
inline constexpr auto CashOut = "cashOut";
inline constexpr auto Ping = "ping";

inline constexpr auto AuthStatus = "authStatus";
inline constexpr auto GameJoined = "gameJoined";
inline constexpr auto Pong = "pong";
inline constexpr auto MultiplierList = "multiplierList";
inline constexpr auto DiceValueList = "diceValueList";
inline constexpr auto PlayerList = "playerList";
inline constexpr auto GameTimer = "gameTimer";
inline constexpr auto RollDiceTimer = "rollDiceTimer";
inline constexpr auto DiceDetails = "diceDetails";
inline constexpr auto TokenMovement = "tokenMovement";
inline constexpr auto WalletDetails = "walletDetails";
inline constexpr auto GameOver = "gameOver";
inline constexpr auto PreviousGameMultiplierDetails = "previousGameMultiplierDetails";
inline constexpr auto ErrorBetPlace = "errorBetPlace";
inline constexpr auto ErrorCashout = "errorCashout";
inline constexpr auto GameErrorStatus = "gameErrorStatus";
inline constexpr auto ErrorStatus = "errorStatus";
}  // namespace event

}  // namespace mg::ludovorn
