#include "games/minesvorn/game_manager.h"

#include <utility>

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::minesvorn {
namespace {

constexpr float kAnswerSeconds = 1;
constexpr float kLastTapSeconds = 1;

}  // namespace

// The turn's clock and its start countdown are the server's too, so they take the whole frame; the answer wait is this
// phone's own, and keeps the game clock.
void GameManager::update(float elapsed) {
    // The frame's part before the news that set the clock went by before the server gave it.
    const Clock& clock = engine().clock();
    const float beforeNews = std::exchange(partBeforeNews, 0.0f);
    const float sinceTheNews = clock.frameTime - (std::exchange(newsFrame, -1) == clock.frame ? beforeNews : 0);
    if (isTimer && timer > 0 && !params.isBackground) runTurnTimer(sinceTheNews);
    if (isTimer && timer <= 0) {
        isTimer = false;
        emitter.TimeOverEv();
    }
    if (isResponse && !params.isBackground && (responseTime -= elapsed) < 0) {
        isResponse = false;
        ui.responsePanel.show();
    }
}

void GameManager::runTurnTimer(float elapsed) {
    const bool isCountdown = timer > kTurnSeconds;
    ui.counter.setActive(isCountdown);
    ui.gamePlayPanel.setActive(!isCountdown);
    if (isCountdown) {
        ui.home.hide();
        ui.counting.setText("Game Starts In...\n<size=250%>" + formatFixed(std::max(timer - kTurnSeconds, 1.0f), 0));
    } else {
        sound.countAudioSource.stop();
    }
    showTimer(timer, timer);
    timer -= elapsed;
}

void GameManager::showTimer(float number, float barSeconds) {
    ui.TimeCounter.setText(formatFixed(number, 0));
    ui.TimeSlider.setFillAmount(barSeconds / kTurnSeconds);
}

void GameManager::setTimer(int64_t serverTime, int64_t lastActionTime) {
    // As doubles, so that no pair of times can overflow.
    const double secondsGone =
        std::trunc((static_cast<double>(serverTime) - static_cast<double>(lastActionTime)) / 1000);
    const auto secondsLeft = static_cast<float>(kTurnSeconds + 0.5 - secondsGone);
    timer = std::trunc(secondsLeft);
    // Kept apart rather than added to the clock: the clock is shown, and judged, as the server gives it.
    partBeforeNews = engine().beforeTheNews();
    newsFrame = engine().clock().frame;
    showTimer(timer, secondsLeft);
}

void GameManager::resetTimer() {
    timer = kTurnSeconds;
    isTimer = false;
    showTimer(timer, timer);
}

bool GameManager::hasTimeToAct() {
    if (timer >= kLastTapSeconds && !params.isBackground) return true;
    ui.ShowWarning("Time Over");
    return false;
}

bool GameManager::isTurnOut() const {
    return timer < kLastTapSeconds;
}

void GameManager::setWallet(std::string_view amount) {
    walletAmount = parseDouble(amount);
    ui.walletAmount.setText(formatFixed(walletAmount, 2));
}

void GameManager::setSixesLeft(int count) {
    batleft = std::max(count, 0);
    ui.showSixesLeft(batleft);
}

void GameManager::WaitForResponse() {
    isTimer = false;
    isResponse = true;
    responseTime = kAnswerSeconds;
}

void GameManager::OffResponsePanel() {
    isResponse = false;
    ui.responsePanel.hide();
}

void GameManager::ReconnectionPanel() {
    ui.reconecting.show();
    emitter.reconnectGame();
}

}  // namespace mg::minesvorn
