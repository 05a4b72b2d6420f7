#pragma once

#include "games/ludovorn/board.h"
#include "games/ludovorn/global_params.h"
#include "games/ludovorn/sound_manager.h"

namespace mg::ludovorn {

// The one token that every stake rides on. It rests on a spot, or walks spot by spot to the server's target.
class Token : public Widget {
public:
    Token(Node& token, const GlobalParams& params, Board& board, SoundManager& sound, Color tokencolor);

    // A target beyond the last spot is not walked to, and one behind the token is jumped to.
    void Movetoken(int moveToIndex);
    void resetPos();               // to the start, for a new game
    void ReConnection(int value);  // there at once
    void ExplonEffect();           // on the spot it stands on, for a second
    void PathHelight(int value) { board.PathHelight(value); }
    void showImage(bool shown) { image.setActive(shown); }
    // The spot it stands on, or the one it walks to.
    int destination() const { return ISMove ? MoveIndex : CurrentspotIndexOnLudoBoard; }

    void fixedUpdate(float step) override;
    void onPause(bool paused) override;

    int CurrentspotIndexOnLudoBoard = 0;
    int MoveIndex = 0;
    bool ISMove = false;

private:
    void settleOn(int spot);
    void rest();

    const GlobalParams& params;
    Board& board;
    SoundManager& sound;
    Color tokencolor;
    Node& image = bind("pawn");
    Animator& animator = bind("pawn");
    Node& baseParent = *node().parent();
    Task explosion_;
};

}  // namespace mg::ludovorn
