#pragma once

#include <vector>

#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::ludovorn {

// One spot of the path: its tile, its multiplier or bomb, the blast, and the ripple that marks the token's passing.
struct PathEnitys {
    explicit PathEnitys(Node& spot);

    bool isBomb() const { return BombObject.isActive(); }

    Node& node;
    Image& background;
    Text& Xtext;
    Node& BombObject;
    Node& explonObject;
    Image& trail;
    Animator& trailAnimation;
};

// The path from the start, spot 0, to the finish, and what each spot pays.
class Board : public Component {
public:
    Board(Node& board, std::vector<Color> pathscolors);

    // One value a spot, from the launch record; a list of another length leaves the scene as it is.
    void AddPathDetails(const std::vector<double>& values);
    void reconnection();  // every blast out
    // Lights the spots up to `value` and dims those beyond; bombs and the home stretch stay as they are.
    void PathHelight(int value);

    int lastSpot() const { return static_cast<int>(paths.size()) - 1; }
    PathEnitys& spot(int index) { return paths.at(static_cast<size_t>(index)); }

    std::vector<PathEnitys> paths;

private:
    static constexpr int kLastTrackSpot = 50;  // then the home stretch

    void label(int index, double value);

    std::vector<Color> pathscolors;  // lit, dim
};

}  // namespace mg::ludovorn
