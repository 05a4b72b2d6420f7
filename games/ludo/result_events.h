/*
 * Declares the component that listens for the end of a game and passes the outcome on to the
 * screens it was given.
 */
#pragma once

#include "games/ludo/network_manager.h"
#include "games/ludo/win_panel.h"
#include "games/ludo/won_panel.h"

namespace mg::ludo {

// The ways a game or a tournament round ends.
class ResultEvents : public Component {
public:
    struct Screens {
        UiManager& ui;
        WinPanel& results;
        WonPanel& alreadyEnded;
        tounamentPlayer& tournamentNotice;
    };

    ResultEvents(Node& node, Services& services, kit::Connection& connection, NetworkManager& network, Screens screens);

private:
    void GameOver(const PlayersWinData& result);
    void showResult(const std::vector<PlayerWin>& winData);
    void GameAlreadyCompleted(const PlayerWin& win);
    void tounamentPlayerNotMatched(const TounamentPlayerNotMatched& outcome);
    void hideNotices();

    Services& services_;
    GlobalParams& params = services_.params;
    NetworkManager& network_;
    const Screens screens_;
    // Members are initialised in the order they are declared, so screens_ must stay above this
    // line, just as services_ must stay above params.
    UiManager& ui_ = screens_.ui;
};

}  // namespace mg::ludo
