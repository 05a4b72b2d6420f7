#pragma once

#include "games/carrom/session.h"
#include "kit/launch/launch_reader.h"

namespace mg::carrom {

// Reads the launch record into the parameters, and starts the session.
class DataFetch : public kit::LaunchReader {
public:
    DataFetch(Node& root, GlobalParam& params, Session& session, UiManager& ui)
        : LaunchReader(root), params(params), session(session), ui(ui) {}

    void onStart() override;

private:
    void startAsDeveloper();
    void fetchData(const std::string& data) override;
    void resetGame() override { ui.errorPanel.hide(); }
    void onUnreadable(const std::exception& error) override;

    GlobalParam& params;
    Session& session;
    UiManager& ui;
};

}  // namespace mg::carrom
