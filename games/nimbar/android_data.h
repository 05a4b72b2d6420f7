#pragma once

#include "games/nimbar/services.h"
#include "kit/launch/launch_reader.h"

namespace mg::nimbar {

// Reads the launch record, which for this game is never encrypted.
class AndroidData : public kit::LaunchReader {
public:
    AndroidData(Node& root, Services& game) : LaunchReader(root), game(game) {}

    void onStart() override;

    Signal<> onLaunch, onFailure;

private:
    void fetchData(const std::string& data) override;
    void onUnreadable(const std::exception& error) override;
    void launch(Account account);

    Services& game;
};

}  // namespace mg::nimbar
