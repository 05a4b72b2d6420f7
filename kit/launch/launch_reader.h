#pragma once

#include <exception>

#include "kit/host/game_log.h"
#include "platform/scene/component.h"
#include "platform/ui/controls.h"

namespace mg::kit {

// The two ways by which a launch record reaches a game: the Android intent as the scene starts, and the iOS host's
// message. A game's reader says what to take from the record and what to show when it cannot.
class LaunchReader : public Component {
public:
    explicit LaunchReader(Node& node);

    void onStart() override { fatchAndroidData(); }
    void fatchAndroidData();
    virtual void FetchDataForIosApp(const std::string& gameData);

protected:
    enum class Source { Android, Ios };

    // Reads the record and hands over to the session. What it throws goes to onUnreadable().
    virtual void fetchData(const std::string& data) = 0;
    // Clears what an earlier session or a failed start left behind, before a record from iOS is read.
    virtual void resetGame() {}
    // Told of every text as it arrives, an empty one too.
    virtual void onReceived(const std::string&, Source) {}
    virtual void onUnreadable(const std::exception& error) = 0;
    virtual void onMissing(Source);  // by default, as if it were unreadable

private:
    void read(const std::string& data, Source source);
};

// Moves the splash bar while the session comes up: to 0.2, to 0.6 once there is internet, and to the end once the
// server is connected. Each of the two waits gives up after 5.5 s. The flags and the log, which is told of
// the waits, must outlive the routine.
Routine MoveSlider(Slider& progressBar, const bool& connectedToInternet, const bool& connectedToServer,
                   const GameLog* log = nullptr);

}  // namespace mg::kit
