/*
 * Runs the popup in which the player picks a bid and then confirms it. A click on a number only
 * stores and highlights it; the confirm button sends it through the emitter and closes the popup.
 * A bid made for the player appears in the same popup, with isAutomatic_ blocking both kinds of
 * click until a timer closes it.
 */
#include "games/callbreak/bid_selection.h"

#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"

namespace mg::callbreak {
namespace {

constexpr float kAutoBidSeconds = 1;

}  // namespace

BidSelection::BidSelection(Node& popup, const GlobalParams& params, Emitter& emitter)
    : Widget(popup), params(params), emitter(emitter) {
    for (Node* button : popup.findAll("bidButton")) {
        const int bidValue = parseInt(button->data("value"));
        bidElements.push_back({bidValue, button->get<Image>()});
        button->get<Touchable>().onClick.add(*this, [this, bidValue] { OnClickBid(bidValue); });
    }
    kit::onClick(popup, "ButtonSelectObj", [this] { OnClickSelet(); });
}

void BidSelection::open() {
    // Clears the last pick, the automatic state and any pending timed close, which could otherwise
    // hide the popup just opened.
    close();
    show();
}

void BidSelection::close() {
    stopRoutines();
    isAutomatic_ = false;
    ResetSelectedBidBG();
    hide();
}

void BidSelection::SetAutoBid(const BidData& bid) {
    if (bid.playerID != params.PlayerID) return;
    // Drops a close still pending from an earlier automatic bid, so this one shows for its full
    // second.
    stopRoutines();
    ResetSelectedBidBG();
    show();
    isAutomatic_ = true;
    highlight(bid.bidValue);
    after(kAutoBidSeconds, [this] { close(); });
}

void BidSelection::ResetSelectedBidBG() {
    picked_.reset();
    highlight(std::nullopt);
    deseletBid.hide();
    TextDetailsObj.show();
    ButtonSelectObj.hide();
}

void BidSelection::highlight(std::optional<int> bidValue) {
    for (const BidElement& element : bidElements) {
        // An empty optional equals no number, so highlight(std::nullopt) gives every button the
        // plain background.
        element.bidBg.setSprite(element.bidValue == bidValue ? "table/selectedBigBG" : "table/defaulgBidElementBG");
    }
}

void BidSelection::OnClickBid(int bidValue) {
    // When bidding is not allowed, an earlier pick stays as it was and only deseletBid appears.
    if (!mayBid()) return deseletBid.show();
    ResetSelectedBidBG();
    picked_ = bidValue;
    highlight(bidValue);
    TextDetailsObj.hide();
    ButtonSelectObj.show();
}

void BidSelection::OnClickSelet() {
    // Asked again here, because the time to act can run out between picking and confirming.
    if (!mayBid() || !picked_) return;
    emitter.SendBidSelectedEmit(*picked_);
    close();
}

void BidSelection::update(float) {
    // While an automatic bid shows, the clock is already the next player's.
    const std::string remaining = formatFixed(isAutomatic_ ? 0 : params.TurntimerDuration, 0);
    BidTurnTimeText.setText("Select your bid in <color #FFCA41>" + remaining + " Seconds</color #FFCA41>");
}

}  // namespace mg::callbreak
