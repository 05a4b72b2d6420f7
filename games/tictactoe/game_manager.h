#pragma once

#include "games/tictactoe/board_manager.h"
#include "games/tictactoe/players.h"
#include "games/tictactoe/timers.h"
#include "kit/board_game/seats.h"
#include "kit/ui/game_id_label.h"
#include "kit/ui/notice.h"

namespace mg::tictactoe {

using Seats = kit::Seats<Players>;

// The game screen: who sits where, what is at stake, and whose turn it is.
class GameManager : public Component {
public:
    GameManager(Node& screen, GlobalParams& params, kit::TableServices& table, Seats& seats, BoardManager& board);

    void SetPlayerAndGameData(const GameData& game);
    void SetPlayerTurn(const TurnData& turn);
    void CheckSkips(const kit::SkipsData& skips);
    // Every board the server sends, a move's or a snapshot's.
    void noteBoard(const std::vector<Cells>& cells);
    // A snapshot names nobody's turn. The player's own turn runs on in one that answers a re-join when nothing has
    // ended it: no tap of this connection waits for its answer, the turn's time is not up, and no sign of the player's
    // has come since it was told. Asked before the snapshot is taken in.
    bool ownTurnRunsIn(const GameData& snapshot) const;
    // After the snapshot: the board opens again for a turn that runs on, as a "turn" would open it.
    void resumeOwnTurn(bool runs);
    void showTurnBanner(bool shown) { DisableTurnObj.setActive(shown); }
    void hideSkipWarning() { SkipsPanel.hide(); }

    TurnClock& clock;

private:
    void SetupSignConditionForGame(int count, std::string_view sign, std::string_view walletAmount);
    int ownSigns(const std::vector<Cells>& cells) const;

    // The player's own turns as far as the client has seen them, to place the news that does not say which turn it
    // belongs to.
    struct OwnTurn {
        bool running = false;  // the last "turn" named the player, and nothing has ended it since
        double endsAt = 0;     // by its own count, in real time, the background included
        double seconds = 0;    // its length, as its first telling gave it
        int signs = 0;         // the player's signs when it was told
    };
    struct UntoldMiss {
        bool untold = false;  // a turn of the player's passed with no sign of theirs, and its count has not come yet
        int signs = 0;        // the player's signs when that turn was told; a sign beyond them was its move after all
    };
    OwnTurn ownTurn_;
    UntoldMiss missed_;
    int ownSigns_ = 0;  // on the latest board
    int ownSkips_ = 0;  // the player's missed turns, as counted so far

    GlobalParams& params;
    kit::TableServices& table;
    Seats& seats;
    BoardManager& board;

    Node& DisableTurnObj = bind("DisableTurnObj");
    Text& TurnTextValue = bind("TurnTextValue");
    kit::Notice& SkipsPanel = node().find("SkipsPanel").add<kit::Notice>();
    Text& SkipsMessage = bind("SkipsMessage");
    Node& _winAmtObj = bind("_winAmtObj");
    kit::MoneyLabel prize_{bind("_winAmtTxt"), bind("_winAmtTxtCoin")};
    Node& _walletObj = bind("_walletObj");
    Text& WalletAmtValue = bind("WalletAmtValue");
    Node& _sign = bind("_sign");
    Node& _LineWinCondition = bind("_LineWinCondition");  // NOLINT(bugprone-reserved-identifier): the node's id
    kit::GameIdLabel& gameId_ = node().find("_gameIDObj").add<kit::GameIdLabel>("_gameID");
};

}  // namespace mg::tictactoe
