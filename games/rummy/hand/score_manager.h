/*
 * Keeps and shows the hand's points, and sends the waiting discard, if there is one, with those
 * points capped at scoreMaxValue.
 */
#pragma once

#include "games/rummy/net/emitter_manager.h"
#include "platform/ui/text.h"

namespace mg::rummy {

// The points that the hand would cost now.
class ScoreManager : public TableComponent {
public:
    ScoreManager(Node& node, EmitterManager& emitter) : TableComponent(node), emitter_(emitter) {}

    void DisplayTotalScore(int myGlobalScore) {
        params.myPoints = myGlobalScore;
        scoreText.setText(std::to_string(myGlobalScore));
    }

    void DiscardCardAfterScoreUpdation() {
        // A copy, because DiscardCard() resets the original while it still holds a reference to
        // the card.
        if (const auto card = params.lastDiscardedCard)
            emitter_.DiscardCard(*card, std::min(params.myPoints, scoreMaxValue));
    }

private:
    EmitterManager& emitter_;
    Text& scoreText = bind("scoreText");
};

}  // namespace mg::rummy
