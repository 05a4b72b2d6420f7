/*
 * Declares the session object through which a match reaches the screen. Its own handlers take
 * typed records, from the pre-game snapshot through turns and moves to the winning line, and the
 * overrides fill in the hooks of kit::BoardSession. It owns none of the parts it refers to:
 * assemble() in tictactoe.cpp creates them first and passes them in by reference, so they must
 * live as long as it does.
 */
#pragma once

#include "games/tictactoe/game_manager.h"
#include "kit/board_game/board_session.h"
#include "kit/board_game/table_chat.h"

namespace mg::tictactoe {

// Turns the server's events into what happens on the screen.
class NetworkManager : public kit::BoardSession {
public:
    NetworkManager(Node& root, GlobalParams& params, kit::TableServices& table, GameManager& game, BoardManager& board,
                   kit::ChatAndEmojieManager& chat, kit::GameOver& gameOver);

    void onPause(bool paused) override;

private:
    void OnPreGameStart(const GameData& snapshot);
    void GameStart(const GameData&);
    void ReconnectToGame(const GameData& snapshot);
    void SetPlayerTurn(const TurnData& turn);
    void OnCellClicked(const OnCellClickCellsData& move);
    void SendWinningLine(const OnSendWinningLineData& line);
    void RemainingSkipChancesData(const kit::SkipsData& skips);
    void GameEnd(const std::vector<kit::GameOverData>& results) override;
    void GameAlreadyCompleted(const kit::GameOverData& result) override;
    void GameLeaveStatus(const kit::PlayerAndRoomData& leaver) override;
    void CancelGame() override;

    Json joinRecord(std::string_view reason) const override;
    void onConnected() override;
    void onDisconnected() override;
    // Hiding is all that happens here; PreGameStart::update does the counting.
    void onCountdownOver() override { PreGameStartpanel.hide(); }
    void applySnapshot(const GameData& snapshot);

    GlobalParams& params;
    GameManager& game;
    BoardManager& board;
    kit::ChatAndEmojieManager& chat;
    // The initializer reads the member params, and members are initialized in the order of
    // declaration, so params has to stay above this line.
    PreGameStart& PreGameStartpanel = node().find("PreGameStartpanel").add<PreGameStart>(params);
};

}  // namespace mg::tictactoe
