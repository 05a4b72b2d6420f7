#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"

namespace mg::snakesladders {

// One cell. The tokens that stand in it are its children.
class PathElementModel : public Widget {
public:
    using Widget::Widget;

    // Sizes its tokens by how many there are.
    void arrangeTokens();

    Touchable& button = node().get<Touchable>();
    std::vector<Node*> Snakes;  // the waypoints, head to tail, of a snake whose head is here

private:
    Layout& grid_ = node().get<Layout>();
};

inline constexpr Vec2 tokenMaxSize{62, 80};

// The path. It knows places, not rules: the server names every destination.
class BoardManager : public Widget {
public:
    explicit BoardManager(Node& board);

    // The index into _boardPath of a cell number. Throws when there is no such cell.
    int indexOf(int cellNumber) const;
    void arrangeTokens();
    // Enlarges the first token of each cell: the fewer there are, the more.
    void ResetTokenSize();

    std::vector<PathElementModel*> _boardPath;
    Node& movingTokens = bind("movingTokens");  // above the cells and the seats, and free of their grids
};

}  // namespace mg::snakesladders
