/*
 * Takes the connection's three events that end a game or a tournament round and brings up the
 * panel that fits the outcome. A handler that accepts its event ends the game on the network first
 * and changes the panels afterwards. Results go to the win panel, games that were already over go
 * to the already-ended panel, and a missing opponent goes to the search panel. The shared params
 * carry isWinDataReceived, which lets GameOver act once, and the next round's name and data.
 * Nothing here lowers that flag again.
 */
#include "games/ludo/result_events.h"

#include "platform/scene/engine.h"

namespace mg::ludo {

namespace {

// A template because GameOver and GameAlreadyCompleted pass different records that share these
// three fields. A result outside a tournament leaves the values in the params as they were.
template <class Result>
void keepNextRound(GlobalParams& params, const Result& result) {
    if (!result.isTournament) return;
    params.responseFromTournamentApiData = result.responseFromTournamentApi;
    params.NextRoundName = result.tournamentNextRoundName;
}

}  // namespace

ResultEvents::ResultEvents(Node& node, Services& services, kit::Connection& connection, NetworkManager& network,
                           Screens screens)
    : Component(node), services_(services), network_(network), screens_(screens) {
    connection.on("gameOver", "GameOver", this, &ResultEvents::GameOver);
    connection.on("gameAlreadyCompleted", "GameAlreadyCompleted", this, &ResultEvents::GameAlreadyCompleted);
    connection.on("tounamentPlayerNotMatched", "tounamentPlayerNotMatched", this,
                  &ResultEvents::tounamentPlayerNotMatched);
}

void ResultEvents::GameOver(const PlayersWinData& result) {
    if (params.isWinDataReceived) return services_.log.MyLog("Win Data multiPle call received");
    // A result without its lines must not block the real one.
    const bool tournamentFailed = result.apiNotWorking && result.isTournament;
    if (!tournamentFailed) required(result.winData);

    // Raised after the check on winData, so a result that fails there leaves the flag down and a
    // later one can still be taken.
    params.isWinDataReceived = true;
    network_.endGame();
    network_.audiocall.ResetCall();
    services_.track("Game Over", toJson(result));
    ui_.Chance_Notifiction_Panel.hide();
    // Comes before the early return below, so a tournament result whose api failed still leaves
    // its next round in the params.
    keepNextRound(params, result);
    if (tournamentFailed) return ui_.SomethingWentWrong.show();
    showResult(*result.winData);
}

void ResultEvents::showResult(const std::vector<PlayerWin>& winData) {
    ui_.ResetPanel();
    const auto own =
        std::ranges::find_if(winData, [&](const PlayerWin& line) { return line.playerID == params.PlayerID; });
    if (own == winData.end()) return;
    // The tie is tested first, so a line with both isGameTied and isWon is shown as a tie.
    if (own->isGameTied) {
        services_.log.MyLog(writeRecord(winData));
        screens_.results.MatchTie(winData, *own);
    } else if (own->isWon) {
        screens_.results.winPlayer(winData, *own);
    } else {
        screens_.results.LossPlayer(winData, *own);
    }
    ui_.uncoverResult();
}

void ResultEvents::GameAlreadyCompleted(const PlayerWin& win) {
    network_.endGame();
    hideNotices();
    ui_.ResetPanel();
    keepNextRound(params, win);
    if (win.isGameTied) {
        screens_.alreadyEnded.MatchTie(win);
    } else if (win.isWon) {
        screens_.alreadyEnded.won(win);
    } else {
        screens_.alreadyEnded.loss(win);
    }
    ui_.uncoverResult();
}

void ResultEvents::tounamentPlayerNotMatched(const TounamentPlayerNotMatched& outcome) {
    if (!outcome.apiNotWorking && !params.isTournament) return;
    // No opponent in this round cannot be true once the round's result is on the screen: that result, and the next
    // round it names, stand.
    if (!outcome.apiNotWorking && !outcome.isTournamentOver && ui_.showsResult()) {
        services_.log.MyLog("tounamentPlayerNotMatched after the result, left alone");
        return network_.endGame();
    }
    network_.endGame();
    ui_.ResetSearchPanel();
    ui_.SearchPanel.show();
    if (outcome.apiNotWorking) return ui_.SomethingWentWrong.show();

    ui_.ResultOut_Panel.hide();
    if (outcome.isTournamentOver) {
        hideNotices();
        screens_.alreadyEnded.tournmantWon(outcome.rank, outcome.winAmount);
        return ui_.uncoverResult();
    }
    params.responseFromTournamentApiData = outcome.responseFromTournamentApi;
    screens_.tournamentNotice.tounameentPlayerQualified(outcome.isPlayerQualified, outcome.tournamentNextRoundName);
    ui_.BottomSearchpanel.hide();
    // SearchScreen::update sets BottomSearchpanel active or not on each frame of a running
    // countdown. Without this line it could bring back the panel that was just hidden.
    params.isWaitingTimerStarted = false;
}

void ResultEvents::hideNotices() {
    ui_.PoorInternetPanel.hide();
    ui_.Chance_Notifiction_Panel.hide();
    ui_.BackgroundPanel.hide();
}

}  // namespace mg::ludo
