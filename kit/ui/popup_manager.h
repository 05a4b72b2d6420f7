#pragma once

#include "platform/scene/component.h"

namespace mg::kit {

// Shows one popup at a time. The popups are the children of its node.
class PopupManager : public Component {
public:
    using Component::Component;

    void EnablePopup(Node& popup) {
        DisableAllPopups();
        popup.show();
    }
    void DisablePopup(Node& popup) { popup.hide(); }
    void DisableAllPopups() {
        for (Node* popup : node().children()) popup->hide();
    }
};

}  // namespace mg::kit
