/*
 * Turns a hint into four ticks and one of three messages. Each update sets every tick and panel
 * again, so nothing is left over from the hint before.
 */
#include "games/rummy/screens/hint_manager.h"

#include "platform/ui/image.h"

namespace mg::rummy {
namespace {

void tick(Node& container, bool done) {
    container.get<Image>().setColor(kWhite.withAlpha(done ? 1 : 0));
    container.find("tick").setActive(done);
}

}  // namespace

HintManager::HintManager(Node& node) : Component(node) {
    // Brings the ticks and messages into agreement before the first hint arrives.
    SetHintData({});
}

void HintManager::SetHintData(const HintObject& hint) {
    tick(pureSequenceContainer, hint.pureSequence);
    tick(sequenceContainer, hint.sequence);
    tick(sequenceSetOneContainer, hint.sequenceOrSetOnes);
    tick(sequenceSetTwoContainer, hint.sequenceOrSetTwo);
    const bool hasAll = hint.pureSequence && hint.sequence && hint.sequenceOrSetOnes && hint.sequenceOrSetTwo;
    if (!hasAll) return EnableHintContainer(declareInfoPanel);
    // With all four parts present, a score of 0 shows the ready panel and any other score, such as
    // 10, the one-step-away panel.
    EnableHintContainer(hint.score == 0 ? readyToDeclarePanel : oneStepAwayDeclarationPanel);
}

void HintManager::EnableHintContainer(Node& chosen) {
    for (Node* panel : {&declareInfoPanel, &oneStepAwayDeclarationPanel, &readyToDeclarePanel}) {
        panel->setActive(panel == &chosen);
    }
}

}  // namespace mg::rummy
