/*
 * Holds the nodes of the hint display: a container for each of the four parts of a declaration,
 * and three messages that take turns.
 */
#pragma once

#include "games/rummy/state/received_records.h"
#include "platform/scene/component.h"

namespace mg::rummy {

// Ticks off what the hand already has of a declaration.
class HintManager : public Component {
public:
    explicit HintManager(Node& node);

    void SetHintData(const HintObject& hintObject);

private:
    // The panel is recognised by its address, so passing a node other than the three messages
    // would hide them all.
    void EnableHintContainer(Node& chosen);

    Node& declareInfoPanel = bind("declareInfoPanel");
    Node& oneStepAwayDeclarationPanel = bind("oneStepAwayDeclarationPanel");
    Node& readyToDeclarePanel = bind("readyToDeclarePanel");
    Node& pureSequenceContainer = bind("pureSequenceContainer");
    Node& sequenceContainer = bind("sequenceContainer");
    Node& sequenceSetOneContainer = bind("sequenceSetOneContainer");
    Node& sequenceSetTwoContainer = bind("sequenceSetTwoContainer");
};

}  // namespace mg::rummy
