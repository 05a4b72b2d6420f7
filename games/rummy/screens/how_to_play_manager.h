#pragma once

#include "games/rummy/state/table_component.h"

namespace mg::rummy {

// The tabs of the how-to-play panel. Each tab names its page.
class HowToPlayManager : public TableComponent {
public:
    explicit HowToPlayManager(Node& node);

    void UpdateHoyToPlayToggle(const std::string& howToPlayCategeoryType);
    void UpdateHowToPlayContent(const std::string& howToPlayContentType);

    void onEnable() override;

private:
    Node& howToPlayCategorizers = bind("howToPlayCategorizers");
    Node& howToPlayContents = bind("howToPlayContents");
    std::string selectedToggle = "RummyBasicsToggle";
    std::string selectedContent = "RummyBasicsDetails";
    bool isInitialSetupAudio = true;
};

}  // namespace mg::rummy
