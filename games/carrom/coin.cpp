/*
 * Keeps a piece's record, node and visibility in step, and checks the places and boards that such
 * records describe. setCoinPosition and pocket both go through moveTo, so the record and the node
 * change together. The free functions hold places to the square that reaches kEdge each way from
 * the origin.
 */
#include "games/carrom/coin.h"

#include "games/carrom/shot.h"
#include "platform/scene/engine.h"

namespace mg::carrom {

// Written as a negated test so that a NaN, for which each comparison is false, throws too.
Vec2 onBoard(Vec2 place) {
    if (!(std::abs(place.x) <= kEdge && std::abs(place.y) <= kEdge)) throw std::out_of_range("a place off the board");
    return place;
}

Vec2 nearlyOnBoard(Vec2 place) {
    // A place on the edge, written by a server to a digit that leaves it a little past it.
    constexpr float kWrittenSlack = 0.05f;
    // A value 0.03 past kEdge becomes kEdge; one 0.1 past it is returned as it is, for onBoard to
    // throw on.
    const auto onto = [](float value) {
        return std::abs(value) <= kEdge + kWrittenSlack ? std::clamp(value, -kEdge, kEdge) : value;
    };
    return onBoard({onto(place.x), onto(place.y)});
}

// The equal counts rule out a man that only the second list has, given that no id comes twice.
// Where a pocketed man lies does not matter.
bool isSameBoard(const std::vector<CoinData>& some, const std::vector<CoinData>& others) {
    constexpr float kSamePlace = 0.001f;  // what the wire's numbers leave of a place
    const auto isMen = [](const CoinData& coin) { return coin.cid != kStrikerId; };
    const auto hasItsPlace = [&](const CoinData& coin) {
        const auto other = std::ranges::find(others, coin.cid, &CoinData::cid);
        return other != others.end() && other->isPocketed == coin.isPocketed &&
               (coin.isPocketed || distance(placeOf(*other), placeOf(coin)) < kSamePlace);
    };
    return std::ranges::count_if(some, isMen) == std::ranges::count_if(others, isMen) &&
           std::ranges::all_of(some, [&](const CoinData& coin) { return !isMen(coin) || hasItsPlace(coin); });
}

Coin::Coin(Node& node, const CoinData& data) : Widget(node), coinData(data), audioSource(engine().audio()) {}

// Runs as the initializer of coinImage, so coinData has to stay declared before that field.
Image& Coin::setCoinImage() {
    if (coinData.cid == kStrikerId) return bind("strikerSprite");
    engine().log().info("color " + coinData.color);
    Image& image = bind(coinData.color == "white" || coinData.color == "red" ? coinData.color.str() : "black");
    image.show();
    return image;
}

void Coin::setCoinPosition(Vec2 place) {
    moveTo(place);
    coinData.isPocketed = isInShot = false;
    show();
}

void Coin::pocket(Vec2 place) {
    moveTo(place);
    coinData.isPocketed = true;
    hide();
}

void Coin::moveTo(Vec2 place) {
    coinData.positionX = place.x;
    coinData.positionY = place.y;
    node().setLocalPosition(place);
}

void Coin::PlaySound(std::string_view clip, float volume) {
    audioSource.setClip(scene().clip(clip));
    audioSource.setVolume(volume);
    audioSource.play();
}

}  // namespace mg::carrom
