#pragma once

#include "games/rummy/state/audio_manager.h"
#include "games/rummy/state/event_manager.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace mg::rummy {

// The base of the table's components: the shared state, the announcements, the sounds and the log.
class TableComponent : public Component {
public:
    explicit TableComponent(Node& node);

protected:
    void onClick(std::string_view path, std::function<void()> action) const;
    // For routines that animate a table which a snapshot replaces.
    void stopRoutinesOnSnapshot();
    void logFailure(std::string_view where, const std::exception& error) const;
    // Hands the player back to the host.
    void GameClose() const;
    // In a network callback: the turn's time as the news tells it, started high by the part of this frame that went by
    // before the news came in, so that the frame's update takes from it only the time since. No time stays none.
    float turnTimeFromTheNews(float seconds);

    GlobalParams& params;
    EventManager& events;
    AudioManager& audio;
    Log& log;
};

}  // namespace mg::rummy
