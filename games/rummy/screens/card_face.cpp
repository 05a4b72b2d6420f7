/*
 * Finds the picture for a card's rank and suit, and shows it on a node along with the wild-joker
 * badge.
 */
#include "games/rummy/screens/card_face.h"

#include "platform/base/strings.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"

namespace mg::rummy {

Sprite GetCardSprite(const Scene& scene, std::string_view cardName, std::string_view suitName) {
    // Rank "a" with suit "Spades" gives "A_spades", so the letter case of the input does not
    // matter.
    const std::string key = upperCase(cardName) + "_" + lowerCase(suitName);
    if (key == "JOKER_joker") return scene.sprite("cards/joker");
    Sprite face = scene.trySprite("cards/" + key);
    if (!face) throw std::out_of_range("no card picture " + firstCharacters(key, 32));
    return face;
}

bool isWild(const GlobalParams& params, const CardObject& card) {
    // The suit plays no part, and while no wild card is set no card is wild.
    return params.wildCard && params.wildCard->cardName.str() == card.cardName.str();
}

void showFace(Node& picture, std::string_view cardName, std::string_view suitName, bool wild) {
    picture.get<Image>().setSprite(GetCardSprite(picture.scene(), cardName, suitName));
    // A picture without a badge node is allowed.
    if (Node* badge = picture.tryFind("wildJokerImageGO")) badge->setActive(wild);
}

void showFace(Node& picture, const CardObject& card) {
    showFace(picture, card.cardName, card.suitName, isWild(picture.scene().engine().shared<GlobalParams>(), card));
}

}  // namespace mg::rummy
