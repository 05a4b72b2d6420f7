/*
 * Binds a seat's widgets to the calls that drive it. A caller seats a player, then passes on
 * turns, scores, points and ranks, and hears of token taps through onTokenClick. That signal gives
 * the token the seat judged to be meant, which may differ from the one touched. Many members are
 * initialised from earlier ones, so the order of declaration matters.
 */
#pragma once

#include "games/ludo/dice.h"
#include "games/ludo/profile_player.h"
#include "games/ludo/token_manger.h"

namespace mg::ludo {

// One of the four seats: its panel, its yard on the board, and its player's path and tokens.
class Player : public Component {
public:
    // `cells` are all of the board's. Only the local seat has the `bar`.
    Player(Node& seat, Services& services, const Path& cells, float worldUnit, DiceBar* bar);

    void seat(const UserDetails& details, Color color);
    void vacate();
    // For a player already seated: it neither rebuilds the path nor deals tokens.
    void ReconnectionPlayer(const UserDetails& details);
    void playerLeft();

    const std::string& id() const { return PlayerDetails.playerID; }
    // Empty until seat() and after vacate(), though not after playerLeft().
    const std::vector<TokenManger*>& tokens() const { return dealt_; }
    // Null if the id is not among the dealt tokens.
    TokenManger* findToken(std::string_view tokenID) const;

    void ChangedTurn();
    void setHighlighted(bool on) { boardhighlighter.setActive(on); }
    void chanceMiss(int value);
    void AddScore(std::string_view score) { PlayerScore_text.setLiteral(score); }
    void AddPointMethod(std::string_view data);
    void StopDealy() { PlayerPointPanel.hide(); }
    void EmojiShow(int value);
    void rankStatus(int val);
    void VideoCall();
    void Profileclick() { profile_.setActive(!profile_.isActive()); }

    void update(float elapsed) override;
    void onPause(bool paused) override;

    UserDetails PlayerDetails;
    // While this is false, each update() empties the ring.
    bool IS_myturn = false;
    Dice& dice;
    Signal<TokenManger&> onTokenClick;

private:
    void CheckMode();
    void setPathEntity();
    void addTokens();
    void AddToken(int value);
    void addChance();
    void TokenClick(TokenManger& touched);
    void setRing(float amount);

    Services& services_;
    // Taken from services_, so it must stay declared below it.
    GlobalParams& params = services_.params;
    // Held by reference, so the vector of cells must outlive the seat.
    const Path& ComonPathsEntities;
    // Null in a seat without one, which is why setRing() tests it.
    DiceBar* const bar_;
    Path pathEntity;
    std::vector<TokenManger*> MyTokens;
    std::vector<TokenManger*> dealt_;  // those of MyTokens that are in the game
    std::vector<Image*> colored_;

    // Looked up from the parent, because it is shown while this node is hidden.
    Node& Lugo = node().parent()->bind("Lugo");
    Node& boardhighlighter = bind("boardhighlighter");
    Image& timerImage = bind("timerImage");
    Text& PlayerName_txt = bind("PlayerName_txt");
    Image& playerprofileimage = bind("playerprofileimage");
    Image& profileRawImage = bind("profileRawImage");
    Node& chances_parent = bind("chances_parent");
    Node& ScorePanel = bind("ScorePanel");
    Node& emblem_ = bind("emblem");
    Text& PlayerScore_text = bind("PlayerScore_text");
    Text& PlayerPointtext = bind("PlayerPointtext");
    Node& Rankpanel = bind("Rankpanel");
    Image& Rankimage = bind("Rankimage");
    kit::Notice& PlayerPointPanel = node().find("PlayerPointPanel").add<kit::Notice>();
    kit::Notice& EmojiObject = node().find("EmojiObject").add<kit::Notice>();
    ProfilePlayer& profile_ = node().find("ProfilePlayer").add<ProfilePlayer>(services_);
};

}  // namespace mg::ludo
