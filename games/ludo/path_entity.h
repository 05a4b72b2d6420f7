#pragma once

#include <vector>

#include "platform/motion/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::ludo {

// A token as a cell sees it: something of one player's to place, with a badge that can count for several.
struct Piece {
    explicit Piece(Node& node) : node(node) {}

    void showCount(int count);
    void hideCount();

    Node& node;
    std::string playerID;
    Node& Popup = node.bind("Popup");
    Text& tokenCount = node.bind("tokenCount");
};

// One cell of the board. It arranges the tokens that stand on it: one fills it, up to four share it, and of more each
// player shows one, with a count.
class PathEntity : public Component {
public:
    explicit PathEntity(Node& node);

    void admit(Piece& piece);
    void release(Piece& piece);  // the caller gives its node another parent
    void flash(Color color);

    const int PathID;

private:
    void setInPathEnity();
    std::vector<Piece*> onePerPlayer() const;

    Image& highlight_ = bind("highlight");
    Animator& animation_ = bind("highlight");
    std::vector<Piece*> pieces_;
};

using Path = std::vector<PathEntity*>;
inline constexpr size_t kPathLength = 57;

}  // namespace mg::ludo
