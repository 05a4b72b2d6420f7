/*
 * Shows the id with a prefix, while a tap copies the bare id kept in GameID.
 */
#include "kit/ui/game_id_label.h"

#include "platform/scene/engine.h"
#include "platform/ui/controls.h"

namespace mg::kit {

GameIdLabel::GameIdLabel(Node& button, std::string_view textId) : Widget(button), text_(bind(textId)) {
    button.get<Touchable>().onClick.add(*this, [this] { CopyGameId(); });
}

void GameIdLabel::set(const std::string& id) {
    setActive(!id.empty());
    // An empty id only hides the button; the text and GameID keep their last values.
    if (id.empty()) return;
    text_.setLiteral("ID " + id);
    GameID = id;
}

void GameIdLabel::CopyGameId() {
    engine().host().setClipboard(GameID);
}

}  // namespace mg::kit
