/*
 * Turns the server's messages into what the game screen shows and sends the local player's roll
 * back. SetPlayerTurn moves the turn to a seat and dims the local die; SetMyTurn then starts that
 * seat's clock and, for the local player, lights the die again, so it has to come second. A tap
 * rolls the local die at once, while other players' dice roll when their status arrives. Both take
 * the face from params.DiceValue.
 */
#include "games/snakesladders/game_manager.h"

#include "platform/base/strings.h"

namespace mg::snakesladders {
namespace {

constexpr float kSkipNoticeSeconds = 2;
constexpr float kPointsSeconds = 1;
constexpr int kLongestPointsMessage = 80;  // characters

}  // namespace

GameManager::GameManager(Node& screen, GlobalParams& params, kit::TableServices& table, Emitter& emitter, Seats& seats,
                         TokenManager& tokens)
    : Component(screen), params(params), table(table), emitter(emitter), seats(seats), tokens(tokens) {
    // The local seat is given the ring around the tappable die, which DisableDice empties and
    // lightUp refills.
    seats.local().MyPlayerTurnTimer = &dice.MyPlayerTurnTimer;
    for (Players* seat : seats.all()) seat->onLastSecond.add([this, seat] { onLastSecond(*seat); });
    dice._btnDice.onClick.add([this] { OnRollDice(); });
    tokens.onPicked.add([this] { dice.block(); });
}

void GameManager::SetPlayerAndGameData(const GameData& game) {
    seats.fill(game.playersInRoom, [this](Players& seat, const PlayerData& player) {
        seat.sit(player);
        if (params.isMode(Moves) && table.isLocal(player.playerID)) tokens.showMovesLeft(player.currentMove);
    });
    // In any mode other than these two the object stays as it was.
    if (params.isMode(Moves) || params.isMode(Classic)) _turnModeObj.setActive(params.isMode(Moves));
    _winAmtObj.setActive(!game.gamePrizeAmount.empty());
    prize_.show({.isCoins = table.currency().isCoins, .coinGap = ""}, game.gamePrizeAmount);
    gameId_.set(game.uniqueTimeStampForRoom);
    tokens.ResetTokenSize();
    tokens.ResetAllPlayersTokens();
}

// Turns

void GameManager::SetPlayerTurn(const TurnData& turn) {
    CurrentPlayer = &seatOf(seats, turn.turnPlayerID);
    tokens.ResetAllPlayersTokens();
    // Compared by address, so exactly the current seat is on turn and all the others are taken off
    // it.
    for (Players* seat : seats.all()) seat->setOnTurn(seat == CurrentPlayer);
    dice.DisableDice();
    // A face appears only if this turn's roll has been made; 0 shows the logo.
    CurrentPlayer->die.SettingDiceValue(turn.IsDiceClicked ? params.DiceValue : 0);
    params.IsDiceClicked = turn.IsDiceClicked;
}

void GameManager::SetMyTurn(const MyTurnData& turn) {
    Players& seat = seatOf(seats, turn.playerID);
    seat.StartPlayerTurnTimer = true;
    // Other players' turns need only their clock; what follows concerns the local die.
    if (!table.isLocal(turn.playerID)) return;

    // When both flags are set, picking a token wins: EnableDice then shows the rolled face and
    // keeps the button off.
    if (turn.isDiceActive || turn.aretokenActive) {
        dice.EnableDice(turn.aretokenActive);
    } else {
        dice.DisableDice();
    }
    seat.die.SettingDiceValue(turn.aretokenActive ? params.DiceValue : 0);
}

void GameManager::onLastSecond(const Players& seat) {
    if (&seat == &seats.local()) {
        // The die is blocked only before the roll; after it the tokens' buttons are what refuse a late tap.
        params.IsDiceClicked ? dice.stopPrompting() : dice.block();
    }
    tokens.ResetCurrentPlayersTokens();
}

void GameManager::suspendLocalTurn() {
    seats.local().emptyRings();
    seats.local().die.SettingDiceValue(0);
}

// Dice

void GameManager::OnRollDice() {
    // If nothing was sent, the die stays as it is and can be tapped again.
    if (!emitter.RollDiceEmit()) return;
    dice.block();
    // block() has put out the prompts, and OnClickDice lights the control for the roll. The die at
    // the seat rolls along only if that one did, and only once a turn has named a seat.
    if (dice.OnClickDice() && CurrentPlayer) CurrentPlayer->die.roll(params.DiceValue);
}

void GameManager::OnRollDiceStatus(const RollDiceData& roll) {
    dice.refuseRolls();  // it may come late, or twice, when the tokens are already to be picked
    Players& seat = seatOf(seats, roll.playerID);
    // The local dice already rolled at the tap, and a second roll would replay them.
    if (&seat == &seats.local()) return;
    seat.die.roll(params.DiceValue);
    table.sound.PlaySound(sounds::RollDice);
}

// Notices

void GameManager::CheckSkips(const kit::SkipsData& skips) {
    seatOf(seats, skips.playerID).CurrentAutoPlayChances(skips.skipChances);
    // Skips of other players update the chances at their seat and hide this notice.
    SkipsPanel.setActive(table.isLocal(skips.playerID));
    if (SkipsPanel.isActive()) after(kSkipNoticeSeconds, [this] { SkipsPanel.hide(); });
}

void GameManager::TokenReachHome(std::string_view message) {
    table.sound.PlaySound(sounds::TokenReachHome);
    TokenHomeEffect.show();
    // Only Moves mode shows the message; the sound and the effect play in every mode.
    if (params.isMode(Moves)) showPoints(message, /*isLoss=*/false);
    after(kPointsSeconds, [this] {
        AdditionalPointPanel.hide();
        TokenHomeEffect.hide();
        // Waits for the effect to end before the tokens are sized for their cells again.
        tokens.ResetTokenSize();
    });
}

void GameManager::showPoints(std::string_view message, bool isLoss) {
    tokenReachAdditionalPoint.setLiteral(firstCharacters(message, kLongestPointsMessage));
    AdditionalPointPanel.setSprite(isLoss ? "jungle/minusPointBG" : "jungle/pluspointBG");
    AdditionalPointPanel.show();
    after(kPointsSeconds, [this] { AdditionalPointPanel.hide(); });
}

}  // namespace mg::snakesladders
