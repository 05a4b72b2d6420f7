#include "games/carrom/coin.h"

#include "games/carrom/shot.h"
#include "platform/scene/engine.h"

namespace mg::carrom {

Vec2 onBoard(Vec2 place) {
    if (!(std::abs(place.x) <= kEdge && std::abs(place.y) <= kEdge)) throw std::out_of_range("a place off the board");
    return place;
}

Coin::Coin(Node& node, const CoinData& data) : Widget(node), coinData(data), audioSource(engine().audio()) {}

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
