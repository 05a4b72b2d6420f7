#pragma once

#include "platform/ui/text.h"

namespace mg::kit {

// A button that shows the room's id, and copies it when it is tapped. Hidden while there is none.
class GameIdLabel : public Widget {
public:
    GameIdLabel(Node& button, std::string_view textId);

    void set(const std::string& id);
    void CopyGameId();

private:
    Text& text_;
    std::string GameID;
};

}  // namespace mg::kit
