/*
 * Writes the server's figures into the scene: past multipliers, statistics, the live player list
 * and the ping. Each class only formats and colours what it is given, and takes its nodes from the
 * scene. Where a fixed number of texts or rows is expected, the constructor checks it, so that the
 * later loops can index without checks of their own.
 */
#include "games/ludovorn/displays.h"

#include "kit/ui/money.h"
#include "platform/base/numbers.h"

namespace mg::ludovorn {
namespace {

constexpr size_t kStripLength = 5;
// Values beyond these lengths are left out, and those at the front of the list are kept.
constexpr size_t kHistoryLength = 100;
constexpr size_t kRows = 6;

std::string times(double value) {
    return formatFixed(value, 2) + "x";
}

}  // namespace

MultiplierManager::MultiplierManager(Node& root, std::vector<std::string> historysImage, std::vector<Color> TextColors)
    : Component(root), historysImage(std::move(historysImage)), TextColors(std::move(TextColors)) {}

// The limits belong to the upper band: 1.99 gives 0, 2 gives 1, 5 gives 2 and 10 gives 3. The
// result indexes both the images and the text colours, so each of those lists needs four entries.
int MultiplierManager::bandOf(double value) {
    if (value >= 10) return 3;
    if (value >= 5) return 2;
    if (value >= 2) return 1;
    return 0;  // and what is not a number
}

void MultiplierManager::addHistory(const std::vector<std::string>& values) {
    fill(ParentHistory, HistoryObjects, values, kHistoryLength);
}

void MultiplierManager::addMulti(const std::vector<std::string>& values) {
    fill(ParentMulti, MultiplierObjects, values, kStripLength);
}

void MultiplierManager::fill(Node& parent, std::vector<Node*>& items, const std::vector<std::string>& values,
                             size_t count) {
    for (size_t i = 0; i < std::min(values.size(), count); ++i) {
        double value = 0;
        try {
            value = parseDouble(values[i]);
        } catch (const ParseError&) {
            // One unreadable entry doesn't stop the others: it shows as "0.00x" in the lowest
            // band.
            value = 0;
        }
        // Existing items are rewritten in place, and a new one is made only when the list is
        // longer than before.
        if (i == items.size()) items.push_back(&parent.instantiate("MultiplierPrefb"));
        const int band = bandOf(value);
        items[i]->get<Image>().setSprite(historysImage.at(band));
        Text& label = items[i]->find<Text>("value");
        label.setColor(TextColors.at(band));
        label.setLiteral(times(value));
    }
}

PreiousMulitpiler::PreiousMulitpiler(Node& root) : Component(root) {
    for (Node* text : root.findAll("Xtext")) Xtext.push_back(&text->get<Text>());
    // AddValue() walks these texts alongside an array of four values, so a fifth would read past
    // its end.
    if (Xtext.size() != 4) throw SceneError("the statistics need four texts");
}

void PreiousMulitpiler::AddValue(const previousGameMultiplierDetails& details) {
    // The order has to match that of the texts in the scene, since they are paired by position.
    const double values[] = {details.Last50GamesAvg, details.Last50GamesMax, details.Last100GamesAvg,
                             details.Last100GamesMax};
    for (size_t i = 0; i < Xtext.size(); ++i) Xtext[i]->setLiteral(times(values[i]));
}

OnlinePlayerManager::OnlinePlayerManager(Node& root) : Component(root), playerListsobj(root.findAll("playerListsobj")) {
    if (playerListsobj.size() != kRows) throw SceneError("the live list needs six rows");
}

void OnlinePlayerManager::AddPlayerLists(const playerList& list) {
    // A count of zero leaves the rows and the total as they were.
    if (list.playersCount == 0) return;
    for (size_t i = 0; i < kRows; ++i) {
        Node& row = *playerListsobj[i];
        // A row left over from an earlier list would name someone who is not in this game.
        row.setActive(i < list.players.size());
        if (i >= list.players.size()) continue;
        const PlayersData& player = list.players[i];
        row.find<Text>("name").setLiteral(player.name);
        // A multiplier of 0 leaves the cell blank rather than showing "0.00x".
        row.find<Text>("multiplier").setLiteral(player.multiplier == 0 ? "" : times(player.multiplier));
        row.find<Text>("stake").setLiteral(std::string(kit::kRupeeSign) + std::to_string(player.betAmount));
    }
    // The total comes from the count in the message, so it can exceed the six rows.
    OnlinePlayerText.setLiteral(std::to_string(list.playersCount) + " playing");
}

PingManager::PingManager(Node& root, const GlobalParams& params, Color alertcolor)
    : Component(root), params(params), alertcolor(alertcolor) {}

void PingManager::PingValue(double milliseconds) {
    // The alert colour stands unless a limit clears it. With limits of 100 and 200, a ping of 100
    // is green, 150 yellow and 200 already alarming.
    Color color = alertcolor;
    if (milliseconds <= params.greenPingMaxVal) {
        color = kGreen;
    } else if (milliseconds < params.redPingMaxVal) {
        color = Color{1, 0.92156863f, 0.015686275f};
    }
    pingText.setColor(color);
    pingIcon.setColor(color);
    pingText.setLiteral(std::to_string(roundToInt(milliseconds)) + "ms");
}

}  // namespace mg::ludovorn
