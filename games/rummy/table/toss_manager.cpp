/*
 * Plays the toss as a timed routine: an announcement, cards flying from the middle to the seats,
 * the winner's name, then the count-down to the deal. Each stage waits on the game's clock and
 * takes its length off params.tossTimerDuration, so that the count-down starts at what is left of
 * the server's time. SetTossCardData can also lay the cards out at once, without the flight. A new
 * toss or the end of the toss stops a routine that is still running.
 */
#include "games/rummy/table/toss_manager.h"

#include <cmath>

#include <span>
#include <utility>

#include "games/rummy/screens/card_face.h"
#include "games/rummy/state/names.h"
#include "platform/motion/tween.h"
#include "platform/scene/engine.h"

namespace mg::rummy {
namespace {

constexpr float kAnnounceSeconds = 1;
constexpr float cardMovingDuration = 2;
constexpr float kWinnerSeconds = 2;
constexpr float kSideSeatCardY = -11.5f;

}  // namespace

TossManager::TossManager(Node& node, PlayersManager& players, UIManager& ui) : TableComponent(node), players_(players) {
    ui.onTossOver.add(*this, [this] { DisableStartTimer(); });
    events.stopEveryCoroutineInGame.add(*this, [this] {
        stopRoutines();
        // Copies still in flight are children of flyingCards, so they go together with the routine
        // that launched them.
        flyingCards.destroyChildren();
    });
}

void TossManager::DistributeTossCardsToPlayers(const TossJSON& tossData) {
    stopRoutines();
    start(runToss(tossData));
}

// Taken by value: the routine outlives the call that starts it, and a reference could dangle after
// the first co_await.
Routine TossManager::runToss(TossJSON tossData) {
    showToast("Toss is in progress");
    co_await seconds(kAnnounceSeconds);

    tossTextContainer.hide();
    midReversedCard.show();
    params.tossTimerDuration = tossData.duration;
    try {
        SetTossCardData(tossData, true);
    } catch (const std::exception& error) {
        logFailure("DistributeTossCardsToPlayers", error);
        // A bad entry ends the routine here, before the winner is shown or tossTimerStarted is
        // set.
        co_return;
    }
    lostToLongFrames_ = 0;
    auto flight = waitWhileTheServerCounts(cardMovingDuration);
    co_await flight;

    // With a duration of 10 and 0.7 s lost in each wait, this leaves 10 - 2 - 0 = 8 and carries
    // 0.7 over; the next wait makes that 1.4 and leaves 8 - 2 - 1 = 5.
    params.tossTimerDuration -= cardMovingDuration + wholeSecondsLost();
    showWinner();
    auto winner = waitWhileTheServerCounts(kWinnerSeconds);
    co_await winner;

    params.tossTimerDuration -= kWinnerSeconds + wholeSecondsLost();
    showGameStartsIn();
    params.tossTimerStarted = true;
}

// The cards fly and the winner shows on the game's clock, but the server's count-down to the deal goes on by whole
// frames: a frame that ran long (a busy phone) takes more from it than from the game's clock, and the difference is
// kept for the count-down, in whole seconds, as the count-down shows them.
Routine TossManager::waitWhileTheServerCounts(float seconds) {
    const Clock& clock = engine().clock();
    for (const double due = clock.time + seconds; clock.time < due;) {
        co_await nextFrame();
        lostToLongFrames_ += clock.frameTime - clock.elapsed;
    }
}

// The count-down shows whole seconds: what long frames took beyond them is kept for the next wait.
float TossManager::wholeSecondsLost() {
    const float whole = std::floor(lostToLongFrames_);
    lostToLongFrames_ -= whole;
    return whole;
}

void TossManager::SetTossCardData(const TossJSON& tossData, bool startAnimation) {
    const auto& cards = tossData.tossCards;
    // The smaller of the two sizes keeps first() within the list, and entries beyond kMaxPlayers
    // are ignored.
    for (const TossCardJSON& entry : std::span(cards).first(std::min<size_t>(cards.size(), kMaxPlayers))) {
        Player& seat = players_.seatOf(entry.playerId);
        // Comes before the flight is set up, because the tween reads the seat card's position as
        // its target.
        UpdateTossCardsPosition(seat);
        if (entry.isTossWon) wonPlayerName = shownName(seat.PlayerName);
        // The face is looked up while the closure is built, so a missing one throws here, inside
        // runToss's try, and not later when the card lands.
        const auto reveal = [&card = seat.tossCardGO, won = entry.isTossWon,
                             face = GetCardSprite(scene(), entry.card.cardName, entry.card.suitName)] {
            card.get<Image>().setSprite(face);
            card.child(0).setActive(won);
            card.show();
        };
        if (!startAnimation) {
            reveal();
            showWinner();
            continue;
        }
        // Each copy flies for cardMovingDuration, the same time that runToss waits before it names
        // the winner.
        Node& copy = midReversedCard.clone(flyingCards);
        tweenRotation(copy, seat.tossCardGO.rotation() + 360, cardMovingDuration);
        tweenWorldPosition(copy, seat.tossCardGO.worldPosition(), cardMovingDuration).onComplete([&copy, reveal] {
            copy.destroy();
            reveal();
        });
    }
    midReversedCard.hide();
}

void TossManager::UpdateTossCardsPosition(Player& seat) const {
    const int players = params.myPlayer.GameMaxPlayerLimit;
    const bool isSideSeat = seat.opponentPlacementID == 1 || seat.opponentPlacementID == 5;
    if (isSideSeat && (players == 3 || players == 4))
        seat.tossCardGO.setPosition({seat.tossCardGO.position().x, kSideSeatCardY});
}

void TossManager::DisableTossCards() {
    for (const auto& [id, seat] : players_.allPlayers) seat->tossCardGO.hide();
    midReversedCard.hide();
    flyingCards.destroyChildren();
}

void TossManager::showGameStartsIn() {
    DisableTossCards();
    showToast("Game starts in");
    timerTextGO.show();
}

void TossManager::DisableStartTimer() {
    stopRoutines();
    timerTextGO.hide();
    tossTextContainer.hide();
    wonPlayerName.clear();
}

void TossManager::showToast(std::string_view text) {
    tossStartingTMPText.setText(text);
    tossInfoToast.hide();
    tossStartingToast.show();
    tossTextContainer.show();
}

void TossManager::showWinner() {
    tossInfoToastText.setText("<b>" + wonPlayerName + "</b> won the toss and will play first!");
    tossStartingToast.hide();
    tossInfoToast.show();
    tossTextContainer.show();
}

}  // namespace mg::rummy
