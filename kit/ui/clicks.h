#pragma once

#include <functional>

#include "platform/ui/controls.h"

namespace mg::kit {

// Binds the control at that path below `root`. `action` must stay valid for as long as the control does.
inline void onClick(Node& root, std::string_view path, std::function<void()> action) {
    root.find<Touchable>(path).onClick.add(std::move(action));
}

// Binds every control with that id, such as the exit button of each popup.
inline void onEveryClick(Node& root, std::string_view id, const std::function<void()>& action) {
    for (Node* control : root.findAll(id)) control->get<Touchable>().onClick.add(action);
}

// Makes the popup's own "closeButton" hide it.
inline void closable(Node& popup) {
    onEveryClick(popup, "closeButton", [&popup] { popup.hide(); });
}

}  // namespace mg::kit
