#pragma once

#include "games/ludovorn/global_params.h"
#include "games/ludovorn/records.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::ludovorn {

// The end multipliers of past games: the latest five in a strip, and all of them in the history. Each item takes the
// colours of its band: below 2, below 5, below 10, and above.
class MultiplierManager : public Component {
public:
    MultiplierManager(Node& root, std::vector<std::string> historysImage, std::vector<Color> TextColors);

    void addHistory(const std::vector<std::string>& values);
    void addMulti(const std::vector<std::string>& values);

    static int bandOf(double value);

private:
    void fill(Node& parent, std::vector<Node*>& items, const std::vector<std::string>& values, size_t count);

    Node& ParentMulti = bind("ParentMulti");
    Node& ParentHistory = bind("ParentHistory");
    std::vector<std::string> historysImage;
    std::vector<Color> TextColors;
    std::vector<Node*> MultiplierObjects;
    std::vector<Node*> HistoryObjects;
};

// Averages and highs of the last 50 and 100 games.
class PreiousMulitpiler : public Component {
public:
    explicit PreiousMulitpiler(Node& root);

    void AddValue(const previousGameMultiplierDetails& details);

private:
    std::vector<Text*> Xtext;
};

// Who is in the current game, with their stakes and cash-outs.
class OnlinePlayerManager : public Component {
public:
    explicit OnlinePlayerManager(Node& root);

    void AddPlayerLists(const playerList& list);

private:
    std::vector<Node*> playerListsobj;
    Text& OnlinePlayerText = bind("OnlinePlayerText");
};

// The round trip to the server, green, yellow or alarming.
class PingManager : public Component {
public:
    PingManager(Node& root, const GlobalParams& params, Color alertcolor);

    void PingValue(double milliseconds);

private:
    const GlobalParams& params;
    Color alertcolor;
    Text& pingText = bind("pingText");
    Image& pingIcon = bind("pingIcon");
};

}  // namespace mg::ludovorn
