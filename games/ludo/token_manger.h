#pragma once

#include "games/ludo/path_entity.h"
#include "games/ludo/records.h"
#include "games/ludo/services.h"
#include "kit/ui/notice.h"

namespace mg::ludo {

// One token. It stands in its base or on a cell of its player's path, and walks where the server says.
// An index that is not on the path throws, and changes nothing.
class TokenManger : public Component {
public:
    // `worldUnit` is how many of the board's units a speed of 1 covers in a second.
    TokenManger(Node& node, Services& services, const Path& path, float worldUnit);

    // Takes the record and stands where it says, without walking.
    void ActiveToken(const MyToken& details);
    void Movetoken(int moveToIndex);
    void Movetoken(const MyToken& details);
    void Tokenkill(const MyToken& details);
    void PlayerLeftTokenpos();
    void HeiglightStart();
    void HeiglightStop();
    void ResetSize() { node().setScale(1); }

    const MyToken& details() const { return tokendetails; }
    bool isLit() const { return Heiglight.isActive(); }
    bool isMoving() const { return motion_ != Motion::AtRest; }
    // Where it stands, or where its walk ends: a path index, or kInBase.
    int place() const;
    // False where the roll would take it past the last cell of the path. A token in its base is the server's to judge.
    bool mayMoveBy(int roll) const { return place() == kInBase || place() + roll < static_cast<int>(kPathLength); }
    static constexpr int kInBase = -1;
    const PathEntity* cell() const { return cell_; }  // none in the base, and while it moves

    Color tokencolor;

    void fixedUpdate(float step) override;
    void update(float elapsed) override;
    void onPause(bool paused) override;

private:
    enum class Motion { AtRest, Forward, Back, IntoBase };

    PathEntity& cellAt(int index) const;
    Vec2 spotOf(const Node& other) const;  // among the children of tokenBaseParent
    bool isLeavingBase() const;
    float speed() const;
    bool stepTowards(Vec2 spot, float step);

    void stepForward(float step);
    void stepBack(float step);
    void celebrate();
    void setOff(Motion motion);
    void stopWalking();
    void leaveCell();
    void standOn(int index);
    void standInBase();
    void setArtScale(float scale);

    Services& services_;
    GlobalParams& params = services_.params;
    const Path& commonMovingSpot;
    const float worldUnit_;
    Node& tokenBaseParent = *node().parent();
    const Vec2 basePosition = node().position();
    std::vector<int> BackValue;  // the path's corners, ascending from 0
    Piece piece_{node()};
    Node& pawn_ = bind("pawn");
    Node& Heiglight = bind("Heiglight");
    kit::Notice& homeParticle = node().find("homeParticle").add<kit::Notice>();

    MyToken tokendetails;
    Motion motion_ = Motion::AtRest;
    PathEntity* cell_ = nullptr;
    int CurrentspotIndexOnLudoBoard = 0;  // where it stands, or what it walks towards
    int MoveIndex = 0;
    int BackIndex = 0;
    Vec2 drawnAt_;  // follows the fixed steps smoothly
};

}  // namespace mg::ludo
