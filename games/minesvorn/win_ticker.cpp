/*
 * Writes another player's win into a ticker line and moves such lines upwards. WinListPrint()
 * fills the text of one line, while AnimationForWinList changes only the position and visibility
 * of its node's children, so the two share no state.
 */
#include "games/minesvorn/win_ticker.h"

#include <fmt/core.h>

#include "platform/base/numbers.h"
#include "platform/base/strings.h"

namespace mg::minesvorn {
namespace {

constexpr float kTop = 155.42f;
// Five stars follow whatever the length of the name, so "Player7" shows as "Pla*****".
constexpr int kNameCharacters = 3;

}  // namespace

void UpdateUserPanelList::WinListPrint(const WinPlayerData& win) {
    anim.trigger("start");
    livePlayerCount.setLiteral(win.liveUsers);
    // A cashoutTime of 0 is shown as "1 sec ago".
    userdetail.setText(fmt::format(
        "{}*****\n<color=white>Won</color><color=green> {}</color><color=white>({}x)</color>\n{} sec ago",
        literal(firstCharacters(win.playerName, kNameCharacters)), params.currency()(formatFixed(win.cashoutAmount, 2)),
        formatFixed(win.multiplier, 2), win.cashoutTime == 0 ? 1 : win.cashoutTime));
}

void AnimationForWinList::update(float elapsed) {
    for (Node* line : node().children()) {
        const Vec2 place = line->localPosition();
        if (place.y <= kTop) {
            line->setLocalPosition(place + Vec2{0, moveSpeed * elapsed});
        } else if (place.y <= lowestPoint.y) {
            line->hide();
        } else {
            start(WaitAndPrint(line));
        }
    }
}

Routine AnimationForWinList::WaitAndPrint(Ref<Node> line) {
    co_await seconds(waitTime);
    // The line may have been destroyed during the wait, so the reference is tested before use.
    if (!line) co_return;
    line->hide();
    line->setLocalPosition(lowestPoint);
    line->show();
}

}  // namespace mg::minesvorn
