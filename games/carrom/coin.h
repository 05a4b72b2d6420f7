#pragma once

#include "games/carrom/records.h"
#include "platform/audio/audio.h"
#include "platform/ui/image.h"

namespace mg::carrom {

template <class Record>
Vec2 placeOf(const Record& record) {
    return {record.positionX, record.positionY};
}

// The place itself; throws for one that is off the board.
Vec2 onBoard(Vec2 place);
Vec2 nearlyOnBoard(Vec2 place);  // as onBoard, taking a place a written digit past the edge for the edge

// A carrom man, the queen or the striker. Its record says where it lies; its node only shows that.
class Coin : public Widget {
public:
    Coin(Node& node, const CoinData& data);

    const CoinData& data() const { return coinData; }
    Vec2 position() const { return placeOf(coinData); }
    Image& picture() const { return coinImage; }

    void setCoinPosition(Vec2 place);  // puts it on the board
    void pocket(Vec2 place);           // takes it off
    void moveTo(Vec2 place);
    void PlaySound(std::string_view clip, float volume);

    bool isInShot = false;  // the running shot moves it

private:
    Image& setCoinImage();

    CoinData coinData;
    Image& coinImage = setCoinImage();
    SoundSource audioSource;
};

}  // namespace mg::carrom
