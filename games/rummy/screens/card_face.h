#pragma once

#include "games/rummy/state/global_params.h"
#include "platform/content/assets.h"
#include "platform/scene/node.h"

namespace mg::rummy {

// Throws for a face that no deck holds.
Sprite GetCardSprite(const Scene& scene, std::string_view cardName, std::string_view suitName);

// Whatever the server marks, a card is wild when it has the rank of the game's wild card.
bool isWild(const GlobalParams& params, const CardObject& card);

// Shows the face in the image `picture`, and that image's wild-joker badge if it is wild.
void showFace(Node& picture, std::string_view cardName, std::string_view suitName, bool wild = false);
void showFace(Node& picture, const CardObject& card);

}  // namespace mg::rummy
