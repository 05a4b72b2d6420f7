/*
 * Ties the launch reader to this game: the overrides are private, to be reached through
 * LaunchReader, and each passes its work to the grid, the session or the screens.
 */
#pragma once

#include "games/minesvorn/socket_io_manager.h"
#include "kit/launch/launch_reader.h"

namespace mg::minesvorn {

// Reads the launch record, builds the grid and starts the session.
class DataFetch : public kit::LaunchReader {
public:
    DataFetch(Node& root, GlobalParam& params, UiManager& ui, BoxGridAdjust& grid, SocketIoManager& session)
        : LaunchReader(root), params(params), ui(ui), grid(grid), session(session) {}

private:
    void fetchData(const std::string& data) override;
    void resetGame() override;
    void onUnreadable(const std::exception& error) override;
    void onMissing(Source source) override;

    // Held by reference, so all four must outlive this component.
    GlobalParam& params;
    UiManager& ui;
    BoxGridAdjust& grid;
    SocketIoManager& session;
};

}  // namespace mg::minesvorn
