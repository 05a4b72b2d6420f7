#pragma once

#include "games/carrom/screens.h"
#include "games/carrom/striker_controler.h"
#include "games/carrom/ui_manager.h"

namespace mg::carrom {

// Turns the server's events into what happens on the screen.
class NetworkManager : public Component {
public:
    struct Table {
        Board& board;
        StrikerControler& striker;
        Seats& seats;
    };
    struct Screens {
        UiManager& ui;
        SearchOpponent& searchOpponent;
        WinManager& winManager;
        AlreadyGameEndManager& alreadyEndedManager;
    };

    NetworkManager(Node& root, GlobalParam& params, kit::Connection& connection, Emitter& emitter,
                   kit::SoundManager& sound, Table table, Screens screens);

private:
    void EventSubscirber(kit::Connection& connection);

    void RoomJoined(const UsersDetails& room);
    void PreStart(const PreStartGameData& game);
    void GameStart();
    void ReconectionData(const ReconnectionGameData& game);
    void seatPlayers(const std::vector<PlayerDetails>& players);
    void fillSeats(const std::vector<PlayerDetails>& players);
    void countMen(const std::vector<CoinData>& coins);

    void TurnStart(const CurrentTurn& turn);
    void startTurn(const CurrentTurn& turn, float secondsLeft, bool isRough);
    void judgeTurnToldDuringShot(const WireText& shooter);
    bool isManOf(const std::string& playerID, const CoinData& piece) const;
    bool isShotTurn(const WireText& playerID, float secondsLeft, bool isWhole, float duration, ShotClock::News news,
                    bool isSettled = false, bool isReportAwaited = false) const;
    void stopTurnTimerDuration();
    void giveTurnTo(Player& seat, float secondsLeft, bool isRough);
    void setClock(float secondsLeft, bool isRough);  // rough: from seconds written whole
    void StrikerMovements(const SliderStrikerPos& placement);
    void StrikerRelease(const StrikerData& shot);
    void coinPotted(const PottingData& potting);
    void collectedCoinsCount(const CoinCollectedData& collected);
    void QueenPot(const QueenDetails& queen);
    void coinPottedPentality(const CoinPottedPenality& penalty);
    void EndTurnVarification(const Endturn& end);
    void sendRemainingSkipChancesData(const MissChance& missed);
    void chatData(const ChatData& message);

    void playerLeftTheGame(const LeaveGameData& leaver);
    void GameOver(const std::vector<PlayerWinData>& results);
    void GameAlreadyCompleted(const PlayerWinData& result);
    void endWith(Widget& screen);
    bool isDecidedAlready(std::string_view event) const;

    GlobalParam& params;
    Emitter& emitter;
    kit::SoundManager& sound;
    Board& board;
    StrikerControler& striker;
    Seats& seats;
    UiManager& ui;
    Screens screens;
    bool isCoinsCountHeard = false;
    bool hasStarted_ = false;       // the pre-start or a snapshot has set the table
    bool isSideKnown_ = false;      // which side of the board the local player sits at
    bool isDurationHeard_ = false;  // a turn has said how long a turn lasts
    float longestClock_ = 0;        // of those the snapshots have given
    // The turn in progress has had its own "turn"; one that only a snapshot gave may have it still on the way.
    bool isTurnAnnounced_ = true;
    // The last "turn" of the shooter's seat that came before the server was known to have the shot's end, and was
    // taken for the shot turn then, or was a new turn of the player's own that waits for that end to go; and when it
    // came.
    struct ToldTurn {
        CurrentTurn turn;
        double at = 0;
    };
    std::optional<ToldTurn> toldDuringShot_;
};

}  // namespace mg::carrom
