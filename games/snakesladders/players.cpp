/*
 * Runs one seat at the table: it fills the panel and the tokens from a snapshot and draws the
 * countdown of the turn. The countdown works from the shared end of the turn rather than from
 * elapsed frames, and it runs while StartPlayerTurnTimer is set and the app is in the foreground.
 */
#include "games/snakesladders/players.h"

#include "platform/scene/engine.h"

namespace mg::snakesladders {
namespace {

constexpr float kRingSeconds = 10;
constexpr float kLastTapSeconds = 1;
constexpr float kIdleDieAlpha = 0.4f;

}  // namespace

Players::Players(Node& seat, kit::TableServices& table, GlobalParams& params, BoardManager& board)
    : Seat(seat, table, /*knowsTies=*/false), params(params) {
    for (Node* token : seat.findAll("token")) Tokens.push_back(&token->add<Token>(table, board));
    setOnTurn(false);
}

void Players::sit(const PlayerData& player) {
    // Goes first because it throws when there are too many tokens, before the panel has been
    // changed.
    SetupToken(player.myTokens);
    seatPlayer(player, gameMaxAutoplayChances);
    showScore(player.myScore);
    arrangeForMode();
}

void Players::vacate() {
    Seat::vacate();
    SetupToken({});
}

void Players::SetupToken(const std::vector<TokensData>& tokens) {
    // Checked before anything is cleared, so a refused list leaves the old tokens in place.
    if (tokens.size() > Tokens.size()) throw std::out_of_range("there are more tokens than a seat has");
    _playersTokens.clear();
    // All tokens are put away first, so those beyond the new list stay hidden. With an empty list,
    // as from vacate, the seat ends up bare.
    for (Token* token : Tokens) token->putAway();
    for (size_t i = 0; i < tokens.size(); ++i) {
        Tokens[i]->setup(tokens[i]);
        _playersTokens[tokens[i].tokenID] = Tokens[i];
    }
    const std::vector<Node*> slots = _tokenHolderObj.findAll("baseSlot");
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->setActive(i < tokens.size());
}

Token& Players::token(const std::string& tokenID) const {
    const auto found = _playersTokens.find(tokenID);
    if (found == _playersTokens.end()) throw std::out_of_range("the player has no such token");
    return *found->second;
}

void Players::showScore(std::string_view score) {
    if (params.isMode(Moves)) _scoreTxt.setLiteral(score);
}

void Players::arrangeForMode() {
    const bool scored = params.isMode(Moves);
    // An unknown mode leaves the layout as it is.
    if (!scored && !params.isMode(Classic)) return;
    _scoreObj.setActive(scored);
    _tokenHolderObj.setPosition(scored ? Vec2{0, 10} : Vec2{0, 30});
    _autoPlayTurnsObj.setPosition(scored ? Vec2{0, -55} : Vec2{0, -40});
}

void Players::setOnTurn(bool onTurn) {
    StartPlayerTurnTimer = onTurn;
    _loader.setActive(onTurn);
    TurnTimer.setActive(onTurn);
    // Full even when the turn ends; emptyRings is there for clearing both rings.
    TurnTimer.setFillAmount(1);
    die.node().setAlpha(onTurn ? 1 : kIdleDieAlpha);
}

void Players::emptyRings() {
    fillRings(0);
}

void Players::fillRings(float amount) {
    TurnTimer.setFillAmount(amount);
    if (MyPlayerTurnTimer) MyPlayerTurnTimer->setFillAmount(amount);
}

void Players::update(float) {
    if (!params.InBackGround) countDown();
}

// The board may come back after the turn is over: the ring has its say before the next tap can.
void Players::onEnable() {
    if (!params.InBackGround) countDown();
}

void Players::countDown() {
    if (!StartPlayerTurnTimer) return;
    // From the turn's end, so that the time away from the board counts too.
    const float left = params.CurrentTurntimerDuration = params.secondsLeft(engine().clock().realTime);
    // With 5 seconds left the rings are half full; any time from 10 seconds up gives 1 or more.
    fillRings(left / kRingSeconds);
    StartPlayerTurnTimer = left > 0;
    // Fires on each update below one second, including the one that ends the countdown, so
    // listeners must bear repeated calls.
    if (left < kLastTapSeconds) onLastSecond();
}

Players& seatOf(const Seats& seats, std::string_view playerID) {
    if (Players* seat = seats.find(playerID)) return *seat;
    throw std::out_of_range("that player has no seat");
}

}  // namespace mg::snakesladders
