/*
 * Applies the server's lobby, refusal and snapshot messages to the shared params and then to the
 * panels, the board and the dice bar. The constructor subscribes the handlers, so control enters
 * through the connection. A full snapshot passes through restoreGame and restoreSeats, and
 * resumePlay takes the connection panels down even when a step throws.
 */
#pragma once

#include "games/ludo/network_manager.h"
#include "games/ludo/search_screen.h"

namespace mg::ludo {

// What the server says before a game, in place of one, and to a player who has come back.
class LobbyEvents : public Component {
public:
    struct Screens {
        UiManager& ui;
        SearchScreen& search;
        GameBoard& board;
        DiceBar& bar;
        PingQ& ping;
    };

    LobbyEvents(Node& node, Services& services, kit::Connection& connection, NetworkManager& network, Screens screens);

private:
    void RoomJoined(const UsersDetails& room);
    void StartGame(const StartGameModel& game);
    void seatPlayers(const StartGameModel& game);
    template <class Record>
    void takeTerms(const Record& terms);
    void takeRoom(const WireText& roomID);
    void takeRoomOf(const std::vector<UserDetails>& players);

    // Whether a result is showing is asked when the message arrives, not when the handler is
    // subscribed.
    kit::Connection::TextHandler unlessDecided(std::string_view event, bool ends, kit::Connection::TextHandler handle);
    void refuse(Node& panel);
    void waitForResult();
    void ContestCancelled();
    void someThingWentWrong(const std::string& text);

    void CurrentGameState(const GameState& state);
    void WaitingReconnection(const WaitingReconnectionModel& snapshot);
    void Reconnection(const ludo::Reconnection& snapshot);
    void restoreGame(const ludo::Reconnection& snapshot);
    void restoreClock(const ludo::Reconnection& snapshot);
    void restoreSeats(const ludo::Reconnection& snapshot);
    void resumePlay();
    // The flags and the counter are kept by reference until the timer fires, so pass fields of
    // params, not locals. True means that isOn was set and has just been cleared.
    bool holdBack(Task& timer, bool& isUnanswered, bool& isOn, const int& sent, std::function<void()> given = {});
    template <class Step>
    void resumingAnyway(Step step);

    Services& services_;
    // Initialised from services_, so it must stay declared below it.
    GlobalParams& params = services_.params;
    kit::Connection& connection_;
    NetworkManager& network_;
    UiManager& ui_;
    SearchScreen& search_;
    GameBoard& board_;
    DiceBar& bar_;
    PingQ& ping_;
    Task backdropTimer_;
    Task heldMoveTimer_;
    Task heldRollTimer_;
};

}  // namespace mg::ludo
