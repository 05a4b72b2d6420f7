#pragma once

#include "games/carrom/board.h"
#include "games/carrom/shot_clock.h"
#include "platform/ui/controls.h"

namespace mg::carrom {

// The striker through a turn: placed by the slider or by the opponent, pulled back, and let go.
class StrikerControler : public Component {
public:
    StrikerControler(Node& node, GlobalParam& params, Emitter& emitter, Board& board, Slider& slider);

    void rest(Vec2 place);       // shows it there, with nobody to play it
    void beginTurn(Vec2 place);  // for whoever's turn it is; the pieces of a shot still on the move roll on
    void resumeTurn();           // where it stands
    bool isPlacing() const { return isPlacing_; }
    // The local player's last shot, while its resting board has not gone to the server.
    bool isShotUnreported() const { return isShotUnreported_ || emitter.holdsEnd(); }
    // Whether these men lie where the last shot, the player's own or one replayed, found them: the end of the turn
    // before it.
    // `orAsTold`: a man that has fallen since, or that the server put back where it said while the shot was on its
    // way, counts as where it was, as the news of a fall, a penalty or the queen's return comes while a shot rolls.
    // `isRounded`: the places may have been written rounded, to the precision they show; else they are taken as the
    // server holds them.
    bool beganFrom(const std::vector<CoinData>& coins, bool orAsTold = false, bool isRounded = true) const;
    // The last shot found the pieces where the player's own shot before it had left them, a board that no record of
    // the server's has told.
    bool beganFromOwnRest() const { return isFromOwnRest_; }
    static float placesPrecision(const std::vector<CoinData>& coins);
    // The server put a man back on the board there: a penalty, or the queen returned.
    void putBack(int cid, Vec2 place);
    bool isShotStopped() const { return isShotStopped_; }  // by the background, before it came to rest
    // The server has ended it: there is nothing more to report.
    void forgetShot();
    // A shot that the background stopped, reported at the board that the server's word has set since.
    void reportStoppedShot();
    void setRemotePostion(float value);
    void SetRemoteForce(const StrikerData& data);

    void update(float elapsed) override;
    void onPause(bool paused) override;

    StrikerData strikerData;
    ShotClock shotClock;        // of the turn in progress
    bool isClockRough = false;  // the turn's clock was set from seconds written whole, not at the turn's start

private:
    struct Aim {
        Vec2 direction;
        float force;
    };

    void ValueChangeCheck();
    void SliderEmit();
    float sliderPlace() const;
    void setPostion(float value);
    void setSliderInteractable(bool interactable);

    bool mayAim() const;
    Aim aimFrom(Vec2 finger) const;
    void HandleInputDown(const Pointer& pointer);
    void HandleInputDrag(Vec2 position);
    void HandleInputUp(const Pointer& pointer);
    void hideAim();
    void StopDraging();
    void placeAt(Vec2 place);
    void checkOverlap();
    void shoot(Vec2 force);
    void launch(Vec2 force);
    void EndTrunEmit();
    void noteOwnRest();

    GlobalParam& params;
    Emitter& emitter;
    Board& board;
    Coin& striker = board.striker();
    Slider& slider;
    Node& SpriteForceObj = bind("SpriteForceObj");
    Image& powerobj = bind("powerobj");
    Node& WhiteLine = bind("WhiteLine");
    Node& readyRing = bind("readyRing");

    std::vector<CoinData> shotFrom_;  // the men as the last shot found them
    std::vector<CoinData> putBack_;   // and those the server put back while it was on its way
    bool isPlacing_ = false;
    bool isFromOwnRest_ = false;
    bool isShotUnreported_ = false;
    bool isShotStopped_ = false;  // by the background, with its end unreported
    bool isRemotePos = false;
    Vec2 targetValue;
    Vec2 dragStartPosition;
};

}  // namespace mg::carrom
