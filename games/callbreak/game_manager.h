#pragma once

#include "games/callbreak/report.h"
#include "games/callbreak/score_board.h"
#include "games/callbreak/settings.h"

namespace mg::callbreak {

// What lies round the game: the settings, and the panels that the player opens.
class GameManager : public Component {
public:
    GameManager(Node& root, GlobalParams& params, kit::TableServices& table, Emitter& emitter,
                ScoreBoard& roundHistory);

    void closePanels();
    void openLeave();

    Settings& settings;
    Signal<> onLeave;  // confirmed

private:
    void toggle(Node& panel);
    void OnClickReportbutton();
    void OnClickRoundHistory();
    void onBackKey();

    kit::TableServices& table;
    ScoreBoard& roundHistory;
    Report& report;
    Node& menuPanel = bind("menuPanel");
    Node& leavePanel = bind("leavePanel");
    Node& noHistoryPopup = bind("noHistoryPopup");
};

}  // namespace mg::callbreak
