#pragma once

#include <cstdint>

#include "games/minesvorn/emitter.h"
#include "games/minesvorn/ui_manager.h"

namespace mg::minesvorn {

// The state of the round between server events: the wallet, the turn timer, and the wait for an answer.
class GameManager : public Component {
public:
    GameManager(Node& root, const GlobalParam& params, UiManager& ui, Emitter& emitter, SoundManager& sound)
        : Component(root), params(params), ui(ui), emitter(emitter), sound(sound) {}

    void update(float elapsed) override;

    void setWallet(std::string_view amount);  // throws unless it is a number
    void setSixesLeft(int count);
    // From the server's clock, in milliseconds. More than a turn's length is a start countdown.
    void setTimer(int64_t serverTime, int64_t lastActionTime);
    void resetTimer();
    // Says "Time Over" when the turn is too far gone for a request to arrive.
    bool hasTimeToAct();
    bool isTurnOut() const;  // by this device's clock: no request of the player's can make it in time

    void WaitForResponse();
    void OffResponsePanel();
    void ReconnectionPanel();

    double walletAmount = 0;
    float timer = kTurnSeconds;
    bool isTimer = false;
    int batleft = 0;  // sixes

private:
    void runTurnTimer(float elapsed);
    void showTimer(float number, float barSeconds);

    const GlobalParam& params;
    UiManager& ui;
    Emitter& emitter;
    SoundManager& sound;
    bool isResponse = false;
    float responseTime = 0;
    // Of the frame that heard the news that set the turn's clock, the part before it.
    float partBeforeNews = 0;
    long newsFrame = -1;
};

}  // namespace mg::minesvorn
