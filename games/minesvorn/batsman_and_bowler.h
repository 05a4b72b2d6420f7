#pragma once

#include "games/minesvorn/global_param.h"
#include "games/minesvorn/records.h"
#include "platform/ui/layout.h"

namespace mg::minesvorn {

// The cricket dressing: a batsman beside each row, a bowler above each column, and the panel of their figures.
class BatsmanAndBowler : public Component {
public:
    BatsmanAndBowler(Node& root, GlobalParam& params);

    void setBatsmanAndBowlerCount();
    void setPlayers(const std::vector<Player>& lineUp);  // the first five

    void foldList();
    void slideListOpen();

private:
    void setNames();
    void showRow(size_t index, float strikeRate);
    void setListSpacing(float spacing);

    GlobalParam& params;
    std::vector<Node*> batsman = node().findAll("batsman");
    std::vector<Node*> bowler = node().findAll("bowler");
    std::vector<Node*> players = node().findAll("playerlist");
    Layout& listPlayers = bind("listPlayers");
    float startValue;  // the list's spacing when folded
    float endValue;    // and when open
    float speed;       // spacing a second
};

}  // namespace mg::minesvorn
