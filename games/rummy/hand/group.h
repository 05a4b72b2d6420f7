#pragma once

#include "games/rummy/hand/card.h"
#include "platform/ui/text.h"

namespace mg::rummy {

// Cards that lie together. Its node is the bar under them, which shows the server's verdict.
class Group : public Widget {
public:
    explicit Group(Node& node) : Widget(node) {}

    void SetGroupStatus(std::string_view GroupStatus, int GroupScore);
    bool isWhollySelected() const;
    void span(float left, float width);

    void update(float elapsed) override;

    std::vector<Card*> GroupCardsList;

private:
    Image& statusBarImage = node().get<Image>();
    Text& groupStatusText = bind("groupStatusText");
    std::optional<Vec2> span_;  // left end and width
};

}  // namespace mg::rummy
