/*
 * Shows one help page at a time and marks its tab. A click passes the tab's id to one update and
 * its "page" data to the other. Both remember a match, so that onEnable can restore the last
 * choice.
 */
#include "games/rummy/screens/how_to_play_manager.h"

#include "platform/ui/controls.h"

namespace mg::rummy {

HowToPlayManager::HowToPlayManager(Node& node) : TableComponent(node) {
    for (Node* tab : howToPlayCategorizers.children()) {
        tab->get<Touchable>().onClick.add([this, tab] {
            UpdateHoyToPlayToggle(tab->id());
            UpdateHowToPlayContent(tab->data("page"));
        });
    }
}

void HowToPlayManager::onEnable() {
    UpdateHoyToPlayToggle(selectedToggle);
    UpdateHowToPlayContent(selectedContent);
}

void HowToPlayManager::UpdateHoyToPlayToggle(const std::string& howToPlayCategeoryType) {
    for (Node* tab : howToPlayCategorizers.children()) {
        const bool chosen = tab->id() == howToPlayCategeoryType;
        tab->child(0).setActive(chosen);
        if (chosen) selectedToggle = tab->id();
    }
}

void HowToPlayManager::UpdateHowToPlayContent(const std::string& howToPlayContentType) {
    // The first call is silent and clears the flag; later calls play the click, also when the
    // panel is merely enabled again.
    if (!std::exchange(isInitialSetupAudio, false)) audio.Play(sound::ButtonClick);
    for (Node* page : howToPlayContents.children()) {
        page->setActive(page->id() == howToPlayContentType);
        if (page->isActive()) selectedContent = page->id();
    }
}

}  // namespace mg::rummy
