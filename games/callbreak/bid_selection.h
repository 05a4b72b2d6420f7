#pragma once

#include "games/callbreak/emitter.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace mg::callbreak {

// The bid chooser: pick a number, then confirm it.
class BidSelection : public Widget {
public:
    BidSelection(Node& popup, const GlobalParams& params, Emitter& emitter);

    void open();
    void close();
    // Shows for a moment what the server has bid for the player.
    void SetAutoBid(const BidData& bid);
    void ResetSelectedBidBG();

    void update(float elapsed) override;

private:
    struct BidElement {
        int bidValue;
        Image& bidBg;
    };

    void OnClickBid(int bidValue);
    void OnClickSelet();
    void highlight(std::optional<int> bidValue);
    bool mayBid() const { return !isAutomatic_ && params.hasTimeToAct(); }

    const GlobalParams& params;
    Emitter& emitter;
    std::vector<BidElement> bidElements;
    std::optional<int> picked_;
    bool isAutomatic_ = false;
    Text& BidTurnTimeText = bind("BidTurnTimeText");
    Node& TextDetailsObj = bind("TextDetailsObj");
    Node& ButtonSelectObj = bind("ButtonSelectObj");
    Node& deseletBid = bind("deseletBid");
};

}  // namespace mg::callbreak
