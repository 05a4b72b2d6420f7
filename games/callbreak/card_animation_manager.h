#pragma once

#include "kit/ui/sound_manager.h"

namespace mg::callbreak {

// The deal: card backs fly from the middle to the players' places, thirteen each, before the real hands show.
class CardAnimationManager : public Component {
public:
    CardAnimationManager(Node& screen, kit::SoundManager& sound);

    // Any count but 2, 3 or 4 only clears the deal before. The backs meant for a seat whose player has left, which
    // shows no cards, stay out of sight.
    void PlayAnimation(size_t count, std::vector<const Node*> vacantSeats = {});
    void clear();
    void EnableDisableallCardDistributionPoition(bool shown);

private:
    Routine deal(size_t players);
    void AnimateCard(Node& back, size_t place, size_t turn);

    kit::SoundManager& sound;
    Node& centerPosition = bind("centerPosition");
    const float cardSpacing;
    std::vector<Node*> playerPositions;  // bottom, top, right, left; a smaller table uses the first of them
    std::vector<Node*> deck;
    std::vector<const Node*> vacantSeats_;
};

}  // namespace mg::callbreak
