#pragma once

#include "games/rummy/screens/players_manager.h"

namespace mg::rummy {

// The draw for the first turn: a card flies to every seat, and the highest wins.
class TossManager : public TableComponent {
public:
    TossManager(Node& node, PlayersManager& players, UIManager& ui);

    void DistributeTossCardsToPlayers(const TossJSON& tossData);
    // Throws at an entry without a seat or a face.
    void SetTossCardData(const TossJSON& tossData, bool startAnimation);
    void DisableTossCards();
    void showGameStartsIn();

private:
    Routine runToss(TossJSON tossData);
    Routine waitWhileTheServerCounts(float seconds);
    float wholeSecondsLost();
    void DisableStartTimer();
    void UpdateTossCardsPosition(Player& seat) const;
    void showToast(std::string_view text);
    void showWinner();

    PlayersManager& players_;
    Node& tossTextContainer = bind("tossTextContainer");
    Node& tossStartingToast = bind("tossStartingToast");
    Text& tossStartingTMPText = bind("tossStartingTMPText");
    Node& tossInfoToast = bind("tossInfoToast");
    Text& tossInfoToastText = bind("tossInfoToastText");
    Node& midReversedCard = bind("midReversedCard");
    Node& flyingCards = bind("flyingCards");
    Node& timerTextGO = bind("tossTimerText");
    std::string wonPlayerName = "Player";
    float lostToLongFrames_ = 0;  // of the server's clock, by this toss's frames that ran long
};

}  // namespace mg::rummy
