#pragma once

#include "games/carrom/coin.h"
#include "games/carrom/emitter.h"
#include "games/carrom/shot.h"

namespace mg::carrom {

// The pieces: where the server says they are, and how a shot moves them.
class Board : public Widget {
public:
    Board(Node& node, Emitter& emitter);

    // Makes the pieces that are new, and puts every one where its record says.
    void setCoin(const std::vector<CoinData>& coinData);
    // Only makes the pieces that are new: a shot that runs goes on.
    void makeCoins(const std::vector<CoinData>& coinData);
    // The same for a list that may name no new piece.
    void syncCoins(const std::vector<CoinData>& coinData);
    // The server's word on one piece, which may come while a shot runs: the shot goes on around it.
    void putBack(int cid, Vec2 place);
    void takeOff(int cid, Vec2 place);
    void withdrawStriker();
    Coin& coin(int cid) const;  // throws for an id that is not a piece's
    Coin& striker() const { return strikers; }
    std::vector<CoinData> records() const;  // of every piece ever placed, but the striker
    Layout layout() const;                  // of those on the board, and the striker
    bool isStrikerOnAPiece() const;
    void turnView();  // for the player at the far side

    // Where the pieces would come to rest. The board stays as it is.
    PreTempData RunSimulation(Vec2 force) const;
    void play(Vec2 force);
    void stop();  // everything stays where it is, and onRest does not fire
    bool isRolling() const { return shot_.has_value(); }

    void update(float elapsed) override;
    void onPause(bool) override { stop(); }

    Signal<> onRest;
    Signal<int> onFall;  // the piece's id, the striker's too
    int maxIterations;   // steps of a prediction
    // The pieces lie where the player's own last shot left them, and the server has that board from its report alone:
    // no record of the server's has told it here.
    bool isLeftByOwnShot = false;

private:
    Coin* moving(int cid) const;
    void stepShot();
    void SoundControll(const Shot::Hit& hit);
    void fall(Coin& coin, const Shot::Piece& piece);

    Emitter& emitter;
    Node& coinParent = bind("coinParent");
    Node& Pockets_obj = bind("Pockets");
    Coin& strikers = node().find("Striker").add<Coin>(CoinData{.cid = kStrikerId});
    std::map<int, Coin*> coinsDic;
    std::vector<Coin*> coinTempData;  // in the order they were placed
    std::optional<Shot> shot_;
    float unstepped_ = 0;  // seconds since the shot's last step
};

}  // namespace mg::carrom
