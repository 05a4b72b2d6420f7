#pragma once

#include "games/ludovorn/net_work_manager.h"
#include "kit/launch/launch_reader.h"

namespace mg::ludovorn {

// Reads the launch record: who plays, the stake limits and the path's multipliers. Then it starts the session behind
// the splash's bar.
class DataFatch : public kit::LaunchReader {
public:
    DataFatch(Node& root, GlobalParams& params, UiManager& ui, Board& board, NetWorkManager& network)
        : LaunchReader(root), params(params), ui(ui), board(board), network(network) {}

    void onStart() override;

private:
    void fetchData(const std::string& data) override;
    void resetGame() override;  // the iOS host's fresh start
    void onUnreadable(const std::exception& error) override;

    GlobalParams& params;
    UiManager& ui;
    Board& board;
    NetWorkManager& network;
    Slider& progressBar = bind("progressBar");
    Task splash_;
};

}  // namespace mg::ludovorn
