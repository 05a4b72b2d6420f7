#pragma once

#include <map>

#include "games/snakesladders/dice.h"
#include "games/snakesladders/token.h"
#include "kit/board_game/seats.h"

namespace mg::snakesladders {

// One seat: its panel, its die, its turn ring and its tokens.
class Players : public kit::Seat {
public:
    Players(Node& seat, kit::TableServices& table, GlobalParams& params, BoardManager& board);

    void sit(const PlayerData& player);
    void vacate() override;
    void showScore(std::string_view score);
    Token& token(const std::string& tokenID) const;  // throws for one that the seat does not hold

    void setOnTurn(bool onTurn);
    void emptyRings();
    void update(float elapsed) override;
    void onEnable() override;

    std::vector<Token*> Tokens;
    DiceFace& die = node().find("DiceAnimator").add<DiceFace>();
    Image* MyPlayerTurnTimer = nullptr;  // the local seat's second ring
    bool StartPlayerTurnTimer = false;
    Signal<> onLastSecond;  // a tap would no longer reach the server in time

private:
    void SetupToken(const std::vector<TokensData>& tokens);
    void arrangeForMode();
    void fillRings(float amount);
    void countDown();

    GlobalParams& params;
    std::map<std::string, Token*> _playersTokens;
    Text& _scoreTxt = bind("_scoreTxt");
    Node& _scoreObj = bind("_scoreObj");
    Node& _tokenHolderObj = bind("_tokenHolderObj");
    Node& _autoPlayTurnsObj = bind("_autoPlayTurnsObj");
    Node& _loader = bind("_loader");
    Image& TurnTimer = bind("TurnTimer");
};

using Seats = kit::Seats<Players>;

// Throws for someone who has no seat.
Players& seatOf(const Seats& seats, std::string_view playerID);

}  // namespace mg::snakesladders
