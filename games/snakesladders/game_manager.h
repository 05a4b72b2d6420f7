/*
 * Declares the component that joins the seats, the tokens, the local die and the emitter on one
 * screen. The public methods take the server's news, while the two private ones answer a tap on
 * the die and a seat's last second. The references come from outside and must outlive the
 * component.
 */
#pragma once

#include "games/snakesladders/token_manager.h"
#include "kit/ui/game_id_label.h"

namespace mg::snakesladders {

// The game screen: who sits where, what is at stake, whose turn it is, the dice, and the notices over the board.
class GameManager : public Component {
public:
    GameManager(Node& screen, GlobalParams& params, kit::TableServices& table, Emitter& emitter, Seats& seats,
                TokenManager& tokens);

    void SetPlayerAndGameData(const GameData& game);
    void SetPlayerTurn(const TurnData& turn);
    void SetMyTurn(const MyTurnData& turn);
    void OnRollDiceStatus(const RollDiceData& roll);
    void CheckSkips(const kit::SkipsData& skips);
    void TokenReachHome(std::string_view message);
    void showPoints(std::string_view message, bool isLoss);
    void suspendLocalTurn();

private:
    void OnRollDice();
    void onLastSecond(const Players& seat);

    GlobalParams& params;
    kit::TableServices& table;
    Emitter& emitter;
    Seats& seats;
    TokenManager& tokens;

    // Built from params and table.sound, so those members must stay declared above it; the
    // constructor's body already uses the die.
    Dice& dice = node().find("dice").add<Dice>(params, table.sound);
    // Null until the first SetPlayerTurn, which is why OnRollDice checks it.
    Players* CurrentPlayer = nullptr;
    Node& _turnModeObj = bind("_turnModeObj");
    Node& _winAmtObj = bind("_winAmtObj");
    kit::MoneyLabel prize_{bind("_winAmtTxt"), bind("_winAmtTxtCoin")};
    kit::GameIdLabel& gameId_ = node().find("_gameIDObj").add<kit::GameIdLabel>("_gameID");
    Node& SkipsPanel = bind("SkipsPanel");
    Node& TokenHomeEffect = bind("TokenHomeEffect");
    Image& AdditionalPointPanel = bind("AdditionalPointPanel");
    Text& tokenReachAdditionalPoint = bind("tokenReachAdditionalPoint");
};

}  // namespace mg::snakesladders
