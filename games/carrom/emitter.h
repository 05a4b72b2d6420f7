#pragma once

#include "games/carrom/global_param.h"
#include "games/carrom/records.h"
#include "kit/session/connection.h"

namespace mg::carrom {

// Everything that the client tells the server.
class Emitter : public Component {
public:
    Emitter(Node& root, const GlobalParam& params, kit::Connection& connection)
        : Component(root), params(params), connection(connection) {}

    void AuthEmit();
    void joiningEmit();
    void SliderEmit(float value);
    void StrikerEmit(Vec2 force, Vec2 striker);
    // A shot's pocketings and its end go once, in order. What the connection refuses (the line is down, or not joined
    // again yet) is kept for sendHeld(), which the game calls once the server is known to await it still.
    void PottingEmit(Vec2 place, int id);
    void PreTempEmit(const PreTempData& preTempData);
    void PreTempPocketEmit(Vec2 place, int id);
    void EndtrunEmit(std::vector<CoinData> coins, Vec2 striker);
    bool holdsEnd() const { return heldEnd_.has_value(); }
    // The end that went, while there is no word that the server has it, and when it went.
    const Endturn* sentEnd() const { return sentEnd_ ? &*sentEnd_ : nullptr; }
    double endSentAt() const { return endSentAt_; }
    void sendHeld();
    // The end that went may have been lost with a connection that died without a sign, and the server still awaits it.
    void sendEndAgain();
    void dropHeld();  // the server has ended the turn meanwhile
    // The falls that the server's board has already: it heard them from the other player, or has settled their shot,
    // and one reported now would count in the shot in progress.
    void dropFallen(const std::vector<CoinData>& coins);
    // The pings of a connection and their answers tell when the server has read an end that went on it: it answers
    // them in order, so the answer to a ping that left after the end comes once the end has been read.
    void connected();
    void pinged() { ++pings_; }
    void answered();
    Signal<const WireText&, double> onEndRead;  // the shooter, and when the end left here
    Signal<const WireText&> onEndSent;          // the shooter
    void LevaeGameEmit();
    void SendMsg(const std::string& text);
    void SendEmojiMsg(int index);

    WireText turnId;  // the player whose turn it is

private:
    template <class Record>
    bool emit(std::string_view event, const Record& record) {
        return connection.emit(event, {}, record);
    }
    void endWent();
    PottingData potting(Vec2 place, int id) const;
    ChatData chat(std::string type, std::string text, int emoji) const;

    const GlobalParam& params;
    kit::Connection& connection;
    std::vector<PottingData> heldPottings_;
    std::optional<Endturn> heldEnd_;
    std::optional<Endturn> sentEnd_;  // until the server has ended the turn
    double endSentAt_ = 0;            // when it first went
    int pings_ = 0;                   // on this connection
    int pongs_ = 0;
    std::optional<int> pingsBeforeEnd_;  // while it is not known to have been read
};

}  // namespace mg::carrom
