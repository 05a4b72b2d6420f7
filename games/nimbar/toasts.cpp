/*
 * Shows short messages that hide themselves after a set time. Plain lines go through write, which
 * replaces the text and plays a small pop; the end toasts are ready-made nodes that are shown and
 * then hidden.
 */
#include "games/nimbar/toasts.h"

#include "platform/base/strings.h"
#include "platform/motion/tween.h"

namespace mg::nimbar {
namespace {

constexpr float kLineSeconds = 2.1f;
constexpr float kEndToastSeconds = 1.5f;
constexpr int kLongestLine = 160;  // characters; the server writes some of them

// An empty line shows nothing, not even its plate.
void setLine(Node& line, std::string_view text) {
    line.child(0).get<Text>().setLiteral(text);
    line.setAlpha(text.empty() ? 0 : 1);
}

}  // namespace

void Toasts::SessionOverToast(std::string_view msg) {
    game.log.MyLog(fmt::format(" SessionOverToast {}", msg));
    ShowToast(msg);
}

void Toasts::ShowGameEnd(std::string_view msg) {
    game.log.MyLog(fmt::format("ShowGameEnd {}", msg));
    ShowToast(msg);
}

void Toasts::write(Node& line, std::string_view msg) {
    // Cut to the limit by characters, so a long text from the server cannot flood the screen.
    setLine(line, firstCharacters(msg, kLongestLine));
    // An earlier pop must stop before the scale is set, or it would go on changing it beside the
    // new one.
    killTweens(line);
    line.setScale(0.8f);
    tweenScale(line, 1, 0.2f).ease(Ease::OutBack);
    // The timer holds a reference to the node, which must therefore outlive the delay.
    after(kLineSeconds, [&line] { setLine(line, ""); });
}

void Toasts::showCashOut(std::string_view x, std::string_view cashout) {
    // Child 0 is the cash-out toast and child 1 the one for closed bets, so their order in the
    // scene matters.
    Node& toast = EndToast.child(0);
    toast.find<Text>("x").setLiteral(fmt::format("{}x", x));
    toast.find<Text>("value").setText(game.currency()(cashout));
    game.sound.PlaySound("coins");
    ShowEndToast(toast);
}

void Toasts::ShowEndToast(Node& toast) {
    toast.show();
    after(kEndToastSeconds, [&toast] { toast.hide(); });
}

}  // namespace mg::nimbar
