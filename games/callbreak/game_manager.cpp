/*
 * Connects the buttons and the back key to the panels round the game. toggle and the report button
 * close the other panels before opening theirs, while the round history leaves them as they are.
 * Leaving takes two steps: the leave panel only asks, and its confirm button fires onLeave.
 */
#include "games/callbreak/game_manager.h"

#include "kit/ui/clicks.h"
#include "platform/scene/engine.h"

namespace mg::callbreak {

GameManager::GameManager(Node& root, GlobalParams& params, kit::TableServices& table, Emitter& emitter,
                         ScoreBoard& roundHistory)
    : Component(root),
      settings(root.add<Settings>(params)),
      table(table),
      roundHistory(roundHistory),
      report(root.find("ReportPopup").add<Report>(params, emitter)) {
    for (Node* panel : {&menuPanel, &leavePanel, &noHistoryPopup}) kit::closable(*panel);
    kit::onClick(root, "menuButton", [this] { toggle(menuPanel); });
    kit::onClick(root, "leaveButton", [this] { toggle(leavePanel); });
    kit::onClick(root, "reportButton", [this] { OnClickReportbutton(); });
    kit::onClick(root, "roundHistoryButton", [this] { OnClickRoundHistory(); });
    kit::onClick(root, "confirmLeaveButton", [this] { onLeave(); });
    engine().onBackKey.add(*this, [this] { onBackKey(); });
}

void GameManager::closePanels() {
    for (Node* panel : {&menuPanel, &leavePanel, &noHistoryPopup, &report.node()}) panel->hide();
}

void GameManager::toggle(Node& panel) {
    // Read before closePanels hides the panel; read afterwards it would be true each time, and a
    // second press could not close it.
    const bool opens = !panel.isActive();
    closePanels();
    panel.setActive(opens);
}

void GameManager::OnClickReportbutton() {
    closePanels();
    report.open();
}

void GameManager::OnClickRoundHistory() {
    const bool available = roundHistory.IsRoundHistoryAvailable();
    noHistoryPopup.setActive(!available);
    // Without a history the board is hidden and the popup shows instead; with one, each press
    // flips the board.
    roundHistory.setActive(available && !roundHistory.isActive());
}

void GameManager::onBackKey() {
    // Without a match to lose there is nothing to confirm; with one, its leave is asked first, whatever the line.
    const kit::TableParams& params = table.params;
    if (params.hasEnded() || (!params.connectedToServer && !params.holdsMatch())) return table.BackToHome();
    toggle(leavePanel);
}

void GameManager::openLeave() {
    // A bare toggle would close a panel that is already open.
    if (!leavePanel.isActive()) toggle(leavePanel);
}

}  // namespace mg::callbreak
