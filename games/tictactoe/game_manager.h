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
    void showTurnBanner(bool shown) { DisableTurnObj.setActive(shown); }
    void hideSkipWarning() { SkipsPanel.hide(); }

    TurnClock& clock;

private:
    void SetupSignConditionForGame(int count, std::string_view sign, std::string_view walletAmount);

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
