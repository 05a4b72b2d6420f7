#include "games/carrom/network_manager.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::carrom {
namespace {

// A man that the server's board has in a pocket and that lies on the board here fell in a shot that the server has
// settled, though that shot may still roll here.
bool hasFallenThere(const std::vector<CoinData>& here, const std::vector<CoinData>& there) {
    return std::ranges::any_of(there, [&](const CoinData& coin) {
        const auto was = std::ranges::find(here, coin.cid, &CoinData::cid);
        return coin.cid != kStrikerId && coin.isPocketed && was != here.end() && !was->isPocketed;
    });
}

// A clock that the news sets and that counts down by whole frames starts with the part of this frame that went by
// before the news, which the frame's update takes from it again. One the news says has run out stays so. The turn's
// clock is left out: the shot clock reads it against the server's readings to a fiftieth of a second.
float fromTheNews(Engine& engine, float seconds) {
    return seconds > 0 ? seconds + engine.beforeTheNews() : seconds;
}

}  // namespace

// A seat plays the men of its colour: white ones for a white seat, black ones (any colour but white and the queen's
// red) for the other. The colours are read as the seat's count and the men's pictures read them: only "White" is a
// white seat, and only "white" a white man; the queen is nobody's man.
bool NetworkManager::isManOf(const std::string& playerID, const CoinData& piece) const {
    const Player* seat = seats.find(playerID);
    if (!seat || piece.color == "red") return false;
    return (seat->playerDetails.color == "White") == (piece.color == "white");
}

NetworkManager::NetworkManager(Node& root, GlobalParam& params, kit::Connection& connection, Emitter& emitter,
                               kit::SoundManager& sound, Table table, Screens screens)
    : Component(root),
      params(params),
      emitter(emitter),
      sound(sound),
      board(table.board),
      striker(table.striker),
      seats(table.seats),
      ui(screens.ui),
      screens(screens) {
    EventSubscirber(connection);
    // The server has read the player's report: a turn that began after it went is a new one.
    emitter.onEndRead.add([this](const WireText& shooter, double at) { striker.shotClock.ended(shooter.str(), at); });
    emitter.onEndSent.add([this](const WireText& shooter) {
        striker.shotClock.reported(shooter.str(), engine().clock().realTime);
        judgeTurnToldDuringShot(shooter);
    });
    // An event that fails stops where it is, and the match goes on. Its code, if it has one, leads the log line.
    connection.onFailure.add([this](const kit::Connection::Failure& failure) {
        const std::string lead =
            failure.code.empty() ? fmt::format("{} Error ", failure.event) : std::string(failure.code);
        engine().log().warning(lead + std::string(failure.error));
    });
}

void NetworkManager::EventSubscirber(kit::Connection& connection) {
    using Self = NetworkManager;
    connection.onAny("playersNotMatched", {}, [this](auto&) {
        if (!isDecidedAlready("playersNotMatched")) ui.showEnding(ui.noPlayerPanel);
    });
    connection.onAny("matchNotExist", "MAtchNotExist error ", [this](auto&) {
        if (!isDecidedAlready("matchNotExist")) ui.showEnding(ui.matchNotExitsPanel);
    });
    connection.on("roomJoined", {}, this, &Self::RoomJoined);
    connection.on("sendRemainingSkipChancesData", {}, this, &Self::sendRemainingSkipChancesData);
    connection.on("preStart", {}, this, &Self::PreStart);
    connection.onAny("gameStart", {}, [this](auto&) { GameStart(); });
    connection.on("turn", {}, this, &Self::TurnStart);
    connection.on("beforeStrikerReleasedMovement", {}, this, &Self::StrikerMovements);
    connection.on("strikerReleasedMovement", {}, this, &Self::StrikerRelease);
    connection.onAny("stopTurnTimerDuration", {}, [this](auto&) { stopTurnTimerDuration(); });
    connection.on("coinPotted", {}, this, &Self::coinPotted);
    connection.on("collectedCoinsCount", {}, this, &Self::collectedCoinsCount);
    connection.on("queenCoinPotted", {}, this, &Self::QueenPot);
    connection.on("endTurnSync", {}, this, &Self::EndTurnVarification);
    connection.on("chatData", {}, this, &Self::chatData);
    connection.on("playerLeftTheGame", {}, this, &Self::playerLeftTheGame);
    connection.on("sendGameOver", {}, this, &Self::GameOver);
    connection.on("coinPottedPentality", {}, this, &Self::coinPottedPentality);
    connection.on("reconnectToGame", {}, this, &Self::ReconectionData);
    connection.on("gameAlreadyCompleted", {}, this, &Self::GameAlreadyCompleted);
}

// Starting and resuming

// Once the table is set, the room only says who sits in it: the search is over.
void NetworkManager::RoomJoined(const UsersDetails& room) {
    if (hasStarted_) return seatPlayers(room.playersInRoomArray);
    ui.gameIdtxtJoining.setText("ID " + literal(room.uniqueTimeStampForRoom));
    params.WaitingTimerTime = fromTheNews(engine(), room.waitingTimerTime);
    ui.splashPanel.hide();
    ui.reconnectionPanel.hide();
    ui.timerAnim.setEnabled(true);
    ui.searchPanel.show();
    seatPlayers(room.playersInRoomArray);
}

void NetworkManager::PreStart(const PreStartGameData& game) {
    for (Node* panel : {&ui.searchPanel, &ui.splashPanel, &ui.reconnectionPanel}) panel->hide();
    hasStarted_ = true;
    board.setCoin(game.coins);
    striker.strikerData = game.playersInRoom.at(0).strikerData;
    striker.rest(placeOf(striker.strikerData));
    params.autoplayChances = parseInt(game.gameMaxAutoplayChances);
    params.CoinsCount = parseInt(game.coinsCount);
    isCoinsCountHeard = true;
    params.preStartTime = fromTheNews(engine(), parseFloat(game.gameStartTime));
    params.UnderArm = game.underArm;
    ui.showRoom(game.gamePrizeAmount, game.uniqueTimeStampForRoom);
    ui.preStarPanel.show();
    fillSeats(game.playersInRoom);
}

void NetworkManager::GameStart() {
    ui.preStarPanel.hide();
    sound.PlaySound("start");
}

void NetworkManager::ReconectionData(const ReconnectionGameData& game) {
    hasStarted_ = true;
    // The snapshot says where the turn stands now.
    toldDuringShot_.reset();
    // Before the first turn the snapshot names nobody, and its clock may read nothing at all.
    const bool hasTurn = !game.currentTurnPlayer.empty();
    const float secondsLeft = hasTurn ? parseFloat(game.currentTurnTimerTimeStamp) : 0;
    const bool isWhole = game.currentTurnTimerTimeStamp.str().find('.') == std::string::npos;
    const std::vector<CoinData>& coins = game.coins.coins;
    emitter.dropFallen(coins);
    // The server's board tells what it has of the player's last shot. The men where the shot began, but for those
    // whose fall the server told as the shot rolled and those it put back then, tell nothing of its end.
    const bool isAsShotFound = striker.beganFrom(coins, true);
    // The board of the report that went: the server has read it, no earlier than it went.
    if (const Endturn* sent = emitter.sentEnd(); sent && !isAsShotFound && isSameBoard(sent->coins, coins)) {
        striker.shotClock.ended(sent->playerID.str(), emitter.endSentAt());
        emitter.dropHeld();
    }
    // Men that lie elsewhere than where the shot found them, whether or not it still rolls here, or the board where it
    // came to rest here: the server has settled the shot, whether or not the report reached it, perhaps on its
    // prediction, and may have begun the next turn or more since. A server that waits for the end keeps the board the
    // shot found.
    const bool isSettled = !isAsShotFound || (!board.isRolling() && !striker.isShotStopped() &&
                                              isSameBoard(board.records(), coins) && !striker.beganFrom(coins));
    if (isSettled) {
        striker.shotClock.settled();
        if (hasFallenThere(board.records(), coins)) striker.shotClock.pocketed(emitter.turnId.str());
    }
    // An app started again has not heard how long a turn lasts: the turn has run for no less than the longest clock
    // that it has seen allows, and so began no earlier than that says.
    longestClock_ = std::max(longestClock_, secondsLeft);
    const float duration = isDurationHeard_ ? params.turnTimerDuration : longestClock_;
    // The men where the shot found them, though it moved some here, and its end gone or waiting to go: a server that
    // has not had the end waits for it, its clock stopped at the shot. A shot that moved no man leaves a board that
    // tells nothing of whether the server has its end.
    const bool isReportAwaited = isAsShotFound && !isSettled && !board.isRolling() &&
                                 !isSameBoard(board.records(), coins) && (emitter.sentEnd() || emitter.holdsEnd());
    const bool isShot = hasTurn && isShotTurn(game.currentTurnPlayer, secondsLeft, isWhole, duration,
                                              ShotClock::News::Snapshot, isSettled, isReportAwaited);
    // The men still where the shot began, but for those whose fall the server heard, with the report gone: the report
    // may have gone down with a connection that died without a sign, and the server still awaits it.
    const bool isReportLost = isShot && emitter.sentEnd() && isAsShotFound;
    // A shot of the turn named that still rolls here, or whose end is still to be reported or has not reached the
    // server, ends as it goes: the server learns from its report where the pieces lie, and the snapshot has them
    // where they stood before it.
    if (isShot && (board.isRolling() || emitter.holdsEnd() || isReportLost)) {
        board.makeCoins(coins);
    } else {
        board.setCoin(coins);
    }
    // The snapshot does not say how many men a colour has, and a player who comes back in a new app has not seen the
    // pre-start that did.
    if (!isCoinsCountHeard) countMen(coins);
    params.autoplayChances = parseInt(game.gameMaxAutoplayChances);
    ui.showRoom(game.gamePrizeAmount, game.uniqueTimeStampForRoom);
    fillSeats(game.playersInRoom);
    if (game.queen) {
        seats.clearQueen();
        if (Player* holder = seats.find(game.queen->playerID)) holder->SetQueenEnable(game.queen->isQueen);
    }

    ui.timerAnim.setEnabled(true);
    for (Node* panel : {&ui.reconnectionPanel, &ui.splashPanel, &ui.searchPanel, &ui.preStarPanel}) panel->hide();
    // Before the first turn the table waits for the turn.
    if (!hasTurn) return;

    Player& onTurn = seats.at(game.currentTurnPlayer);
    const bool isSameSeat = &onTurn == seats.selectPlayer;
    if (isShot) {
        // A shot taken stays taken: the turn runs on to its end as it stands, and hears what is left of its report,
        // unless the server has settled it.
        setClock(secondsLeft, isWhole);
        if (isReportLost) emitter.sendEndAgain();
        emitter.sendHeld();
        striker.reportStoppedShot();
        return;
    }
    emitter.dropHeld();
    if (!isSameSeat || !striker.isPlacing()) isTurnAnnounced_ = false;
    giveTurnTo(onTurn, secondsLeft, isWhole);
    params.turnTimerDuration = std::max(params.turnTimerDuration, params.currentTurnTimer);
    if (isSameSeat && striker.isPlacing()) {
        striker.resumeTurn();
    } else {
        striker.beginTurn(placeOf(onTurn.playerDetails.strikerData));
    }
}

void NetworkManager::countMen(const std::vector<CoinData>& coins) {
    const auto whiteMen = std::ranges::count(coins, "white", &CoinData::color);
    if (whiteMen > 0) params.CoinsCount = static_cast<int>(whiteMen);
}

void NetworkManager::seatPlayers(const std::vector<PlayerDetails>& players) {
    if (players.size() != 2) return;
    for (const PlayerDetails& player : players) {
        seats.sit(player);
        if (player.playerID != params.PlayerID) screens.searchOpponent.setOpponent(player);
    }
}

void NetworkManager::fillSeats(const std::vector<PlayerDetails>& players) {
    if (players.size() != 2) return;
    if (!seats.areTaken()) seatPlayers(players);
    for (const PlayerDetails& player : players) {
        striker.strikerData = player.strikerData;
        if (player.playerID == params.PlayerID) ui.walletAmounttxt.setLiteral(player.walletAmount);
        seats.at(player.playerID).setData(player);
    }
    // The first list that seats the match says at which side the player sits; a later one in another order does not
    // move them.
    if (std::exchange(isSideKnown_, true)) return;
    if (players[1].playerID == params.PlayerID) {
        params.isRotate = true;
        board.turnView();
    }
}

// Playing

void NetworkManager::TurnStart(const CurrentTurn& turn) {
    // A turn whose striker cannot stand on the board is refused here and now: kept for later, it would fail in the
    // middle of the shot's end.
    nearlyOnBoard(placeOf(turn.strikerPosition));
    const float secondsLeft = turn.turnTimerCurrentSeconds;
    const bool isWhole = secondsLeft == std::round(secondsLeft);
    // A turn announced at its full length has just begun, whatever the precision.
    const bool isRough = isWhole && secondsLeft < turn.turnTimerDuration;
    // The turn that has been shot, sent again: the shot stays taken, and is reported at its end.
    if (isShotTurn(turn.turnPlayerID, secondsLeft, isWhole, turn.turnTimerDuration, ShotClock::News::Turn)) {
        // The first "turn" of a turn that a snapshot gave is that turn's own news come late: while no man has fallen
        // in its shot the server had no pocket yet to give its player another turn for; and the player's own turn
        // has one shot, which a turn that the pocket won cannot be told from while the shot rolls. The opponent's
        // next turn is only watched here, and their next shot is replayed in it.
        const std::string seat = turn.turnPlayerID.str();
        const bool isOwn = turn.turnPlayerID == params.PlayerID;
        const bool isLate = !std::exchange(isTurnAnnounced_, true) && (isOwn || !striker.shotClock.hasPocketed(seat));
        if (striker.shotClock.isOpen(seat) && !isLate) toldDuringShot_ = ToldTurn{turn, engine().clock().realTime};
        setClock(secondsLeft, isRough);
        emitter.sendHeld();
        striker.reportStoppedShot();
        return;
    }
    startTurn(turn, secondsLeft, isRough);
}

void NetworkManager::startTurn(const CurrentTurn& turn, float secondsLeft, bool isRough) {
    const Vec2 place = nearlyOnBoard(placeOf(turn.strikerPosition));
    Player& onTurn = seats.at(turn.turnPlayerID);
    toldDuringShot_.reset();
    isTurnAnnounced_ = true;
    emitter.dropHeld();
    giveTurnTo(onTurn, secondsLeft, isRough);
    params.turnTimerDuration = turn.turnTimerDuration;
    isDurationHeard_ = true;
    striker.beginTurn(place);
    ui.toast(params.isLocalPlayerTurn ? "Your Turn!" : "Opponent Turn!");
    if (params.isLocalPlayerTurn) sound.PlaySound("your_turn");
}

// A server may decide a pocketing player's next turn before it has the shot's end, and tell it while the shot still
// rolls here, when nothing yet tells it from the shot turn told again. Once the end has gone from here, or the server
// has ended the opponent's shot, that news is judged as if it came then; a next turn's clock has run on since it came.
void NetworkManager::judgeTurnToldDuringShot(const WireText& shooter) {
    if (!toldDuringShot_ || toldDuringShot_->turn.turnPlayerID != shooter) return;
    const ToldTurn told = *std::exchange(toldDuringShot_, {});
    const std::string seat = shooter.str();
    if (!striker.shotClock.hasPocketed(seat)) return;
    const float secondsLeft = told.turn.turnTimerCurrentSeconds;
    const bool isWhole = secondsLeft == std::round(secondsLeft);
    const float duration = told.turn.turnTimerDuration;
    // The opponent's turn once the server has ended their pocketing shot is the one the pocket won them, as it is when
    // told after the resting board.
    const bool isOwn = shooter == params.PlayerID;
    if (isOwn && striker.shotClock.isShotTurn(seat, secondsLeft, isWhole, duration, told.at, ShotClock::News::Turn))
        return;
    const float runOn = std::max(0.0f, secondsLeft - static_cast<float>(engine().clock().realTime - told.at));
    startTurn(told.turn, runOn, isWhole && secondsLeft < duration);
}

// The player's own shot that still rolls here, that the background stopped before it came to rest, or whose end waits
// for the connection, has not ended on a server that waits for its end; unless its board shows that the server has
// settled it. The server's clock has run on through the background, and this client's has not. Once the server has
// ended the opponent's pocketing shot, the news of their turn is of the turn that the pocket won them: this client has
// no shot of theirs to keep from being played twice, and the server's word that it ended stands.
bool NetworkManager::isShotTurn(const WireText& playerID, float secondsLeft, bool isWhole, float duration,
                                ShotClock::News news, bool isSettled, bool isReportAwaited) const {
    const bool isOwn = playerID == params.PlayerID;
    if (!isOwn && news == ShotClock::News::Turn && striker.shotClock.hasEndedPocketing(playerID.str())) return false;
    const bool isEndUnheard = isOwn && !isSettled && (board.isRolling() || emitter.holdsEnd());
    return striker.shotClock.isShotTurn(playerID.str(), secondsLeft, isWhole, duration, engine().clock().realTime, news,
                                        isEndUnheard, isOwn && isReportAwaited);
}

void NetworkManager::stopTurnTimerDuration() {
    params.stopTurn = true;
    striker.shotClock.stopped(emitter.turnId.str(), params.currentTurnTimer, engine().clock().realTime,
                              striker.isClockRough);
}

void NetworkManager::giveTurnTo(Player& seat, float secondsLeft, bool isRough) {
    seats.giveTurnTo(seat);
    emitter.turnId = seat.playerDetails.playerID;
    params.isLocalPlayerTurn = emitter.turnId == params.PlayerID;
    params.stopTurn = false;
    setClock(secondsLeft, isRough);
}

void NetworkManager::setClock(float secondsLeft, bool isRough) {
    params.currentTurnTimer = secondsLeft;
    striker.isClockRough = isRough;
}

void NetworkManager::StrikerMovements(const SliderStrikerPos& placement) {
    if (seats.find(placement.playerID)) striker.setRemotePostion(placement.strikerPosistion);
}

void NetworkManager::StrikerRelease(const StrikerData& shot) {
    striker.SetRemoteForce(shot);
}

void NetworkManager::coinPotted(const PottingData& potting) {
    if (potting.cid != kStrikerId) {
        const std::string shooter = emitter.turnId.str();
        board.takeOff(potting.cid, placeOf(potting));
        striker.shotClock.pocketed(shooter);
        if (isManOf(shooter, board.coin(potting.cid).data())) striker.shotClock.ownManFell(shooter);
        return;
    }
    striker.shotClock.fouled(emitter.turnId.str());
    ui.toast("Foul <br><size=36>Pocketing the striker is a foul</size>");
    sound.PlaySound("error");
}

void NetworkManager::collectedCoinsCount(const CoinCollectedData& collected) {
    seats.at(collected.playerID).SetCoinData(std::to_string(collected.count));
}

void NetworkManager::QueenPot(const QueenDetails& queen) {
    seats.at(queen.playerID).SetQueenEnable(queen.gmeDam);
    if (queen.gmeDam) return;
    board.putBack(queen.cid, placeOf(queen));
    striker.putBack(queen.cid, placeOf(queen));
}

// A piece put back while the shot is open is the cost of a foul in it; once the server has the shot's end, what it puts
// back follows from its judgement, which may still give the turn on.
void NetworkManager::coinPottedPentality(const CoinPottedPenality& penalty) {
    if (striker.shotClock.isOpen(emitter.turnId.str())) striker.shotClock.fouled(emitter.turnId.str());
    board.putBack(penalty.cid, placeOf(penalty));
    striker.putBack(penalty.cid, placeOf(penalty));
}

// The local player's own shot comes back as reported, unless the server ended it before this client could report it.
// Once a shot has been taken in the turn in progress, the local player's own or one replayed, a resting board that is
// the other player's while the local player shoots, or that has the men where the shot found them, is of a turn that
// this shot has left behind: the shot plays on from where it began, and its own end tells where it ends.
// A resting board of the shot itself ends it: any news of its player's turn that began after it is of a new turn.
// The shooter's board was never set from the server's, which may have written the places rounded; a watcher's was set
// from the server's own resting board of the turn before, and a board that is not the very same has moved since.
// A replay that started where the player's own shot came to rest found a board that no record of the shooter's has
// told: a record of it is the end of this shot, which moved no man on the server, and it stands over the replay.
void NetworkManager::EndTurnVarification(const Endturn& end) {
    const bool isOwn = end.playerID == params.PlayerID;
    const bool mayBeACopy = isOwn || (board.isRolling() && !striker.beganFromOwnRest());
    const bool isOld =
        striker.shotClock.hasShot() && (end.playerID != emitter.turnId || (!isOwn && params.isLocalPlayerTurn) ||
                                        (striker.beganFrom(end.coins, false, isOwn) && mayBeACopy));
    if (isOld) return;
    striker.shotClock.ended(end.playerID.str(), engine().clock().realTime);
    if (isOwn && !striker.isShotUnreported()) return emitter.dropHeld();
    if (hasFallenThere(board.records(), end.coins)) striker.shotClock.pocketed(end.playerID.str());
    striker.forgetShot();
    board.syncCoins(end.coins);
    // The server ended the shot itself, with no report from here if it is the player's own: a turn it told while the
    // shot rolled is judged now.
    judgeTurnToldDuringShot(end.playerID);
}

void NetworkManager::sendRemainingSkipChancesData(const MissChance& missed) {
    if (!seats.areTaken()) return;
    seats.at(missed.playerID).MissChance(missed.skipChances);
    if (missed.playerID == params.PlayerID) ui.ToastObject(ui.missChancePanel);
}

void NetworkManager::chatData(const ChatData& message) {
    if (message.chatType == "emoji") {
        seats.at(message.playerID).RecevideEmoji(message.emojieIndex);
    } else {
        ui.RecivedChatData(message);
    }
}

// Ending

void NetworkManager::playerLeftTheGame(const LeaveGameData& leaver) {
    seats.at(leaver.playerID).SetPlayerLeft();
}

void NetworkManager::GameOver(const std::vector<PlayerWinData>& results) {
    screens.winManager.CheckWinLoss(results);
    endWith(screens.winManager);
}

void NetworkManager::GameAlreadyCompleted(const PlayerWinData& result) {
    screens.alreadyEndedManager.CheckWinLossAfterGameEnd(result);
    endWith(screens.alreadyEndedManager);
}

// Once the result is on the screen, news that nobody came or that the match is gone comes too late: the result that
// the server gave stands, with nothing over it.
bool NetworkManager::isDecidedAlready(std::string_view event) const {
    if (!params.isGameOver) return false;
    engine().log().info(fmt::format("{} after the result, left alone", event));
    return true;
}

void NetworkManager::endWith(Widget& screen) {
    params.isGameOver = true;
    board.stop();
    ui.showEnding(screen.node());
}

}  // namespace mg::carrom
