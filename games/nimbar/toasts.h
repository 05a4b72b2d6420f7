#pragma once

#include "games/nimbar/services.h"

namespace mg::nimbar {

// The two toast lines and the two end toasts. Each call has a timer of its own, so an earlier one cuts a later short.
class Toasts : public Component {
public:
    Toasts(Node& root, Services& game) : Component(root), game(game) {}

    void ShowToast(std::string_view msg) { write(Toast, msg); }
    void SessionOverToast(std::string_view msg);
    void ShowGameEnd(std::string_view msg);
    void ShowSecondToast(std::string_view msg) { write(ToastSec, msg); }
    void FlyAwayToast(std::string_view msg) { ShowSecondToast(msg); }

    void showCashOut(std::string_view x, std::string_view cashout);
    void showBetsClosed() { ShowEndToast(EndToast.child(1)); }

private:
    void write(Node& line, std::string_view msg);
    void ShowEndToast(Node& toast);

    Services& game;
    Node& Toast = bind("Toast");
    Node& ToastSec = bind("ToastSec");
    Node& EndToast = bind("EndToast");
};

}  // namespace mg::nimbar
