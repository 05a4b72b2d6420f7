/*
 * Keeps the stake carousel and the chosen stake in step. A tap and a swipe set currentIndex and
 * call UpdatePrices, and a typed amount does so when it equals one of the options. UpdatePrices
 * lays the items out around that index and passes the chosen text to showStake, which writes
 * params.chosenStake and the Play label. items_, options and moves_ run in parallel, so one index
 * must mean the same stake in all three.
 */
#include "games/ludovorn/swipe_manager.h"

#include <cmath>

#include "kit/ui/money.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace mg::ludovorn {
namespace {

const Color kGrey{0.5f, 0.5f, 0.5f};

// Empty text and text that parseDouble rejects both count as 0, so a half-typed amount reaches the
// limits check in updateInput instead of throwing out of an input callback.
double numberIn(const std::string& digits) {
    try {
        return digits.empty() ? 0 : parseDouble(digits);
    } catch (const ParseError&) {
        return 0;
    }
}

}  // namespace

SwipeManager::SwipeManager(Node& root, GlobalParams& params, Text& PlayBetButton_text, std::function<void()> onClick)
    : Component(root), params(params), PlayBetButton_text(PlayBetButton_text), onClick(std::move(onClick)) {
    SelectedText.onFocusGained.add(*this, [this] { OnInputFieldSelected(); });
    SelectedText.onEndEdit.add(*this, [this](const std::string&) { updateInput(); });
    scene().onPointerDown.add(*this, [this](const Pointer& pointer) {
        // A swipe counts only if it both starts and ends in the bottom area while the panel is
        // shown. touchStart stays empty for any other touch, and the release handler then does
        // nothing with it.
        if (SwipePanel.isShown() && isBottomArea(pointer)) touchStart = pointer.screen;
    });
    scene().onPointerUp.add(*this, [this](const Pointer& pointer) {
        if (!touchStart || pointer.cancelled) return touchStart.reset();
        if (SwipePanel.isShown() && isBottomArea(pointer)) HandleSwipe(pointer.screen);
        touchStart.reset();
    });
}

bool SwipeManager::isBottomArea(const Pointer& pointer) const {
    const float height = engine().screenSize().y;
    // The bottom quarter, with y counted from the top: on a screen 2000 high, y = 1500 is just
    // inside, since 2000 - 1500 = 500 and the limit is 500.
    return height - pointer.screen.y <= height * 0.25f;
}

// Keeps digits and dots and drops the rest, including the rupee sign, group commas and a minus:
// "₹1,250.50" gives "1250.50". Several dots are all kept, so the result need not be a valid
// number.
std::string SwipeManager::numberOf(std::string_view text) {
    std::string number;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') number += c;
    }
    return number;
}

void SwipeManager::AddOption(std::string text) {
    Node& item = ParentBetSlider_trans.instantiate("BetAmt_Slide");
    // The index is fixed when the item is made. It stays right because items are only appended, or
    // removed all together by clear().
    const int index = static_cast<int>(items_.size());
    item.find<Text>("amount").setLiteral(text);
    Touchable& button = item.get<Touchable>();
    button.onClick.add(*this, [this, index] {
        onClick();
        ClickBetButton(index);
    });
    button.onDragStart.add(*this, [](const Pointer&) {});  // a swipe that starts on it, not a tap
    items_.push_back(&item);
    options.push_back(std::move(text));
    // Laying out after each addition also sets the stake as soon as the item at currentIndex
    // exists. With the default index 2 that is the third one; before it, no item is the chosen one
    // and the stake is left alone.
    UpdatePrices();
}

void SwipeManager::clear() {
    // The moves go first: each MoveItem holds a reference to its node across frames and must not
    // wake after the node is destroyed. currentIndex is kept, so a rebuilt carousel chooses the
    // same position again.
    for (Task& move : moves_) move.stop();
    moves_.clear();
    for (Node* item : items_) item->destroy();
    items_.clear();
    options.clear();
}

void SwipeManager::UpdatePrices() {
    moves_.resize(items_.size());
    for (size_t i = 0; i < items_.size(); ++i) {
        Node& item = *items_[i];
        // Steps from the chosen item, negative to the left. The chosen one stands at (0, 60), its
        // neighbours at x = ±180 and y = 60 - 15 = 45, the next at x = ±360 and y = 60 - 26 * 2 =
        // 8.
        const int d = static_cast<int>(i) - currentIndex;
        Text& amount = item.find<Text>("amount");
        Vec2 target{0, maxvalue};
        if (d == 0) {
            amount.setColor(kWhite);
            SelectedText.setText(options[i]);
            showStake(options[i]);
            engine().log().info("GlobalParams.betAmount " + formatNumber(params.chosenStake));
        } else {
            amount.setColor(kGrey);
            const float drop = std::abs(d) == 1 ? midvalue : minvalue;
            target = {static_cast<float>(d) * kSpacing, maxvalue - drop * static_cast<float>(std::abs(d))};
        }
        item.find("glow").setActive(d == 0);
        // The earlier move is stopped so that two routines do not write the same node. The new one
        // starts from wherever the item is now, so a quick second choice bends the motion without
        // a jump.
        moves_[i].stop();
        // Three steps out an item would stand cut in half at the panel's edge: it fades away there, out of reach.
        const bool isNear = std::abs(d) < 3;
        item.get<Touchable>().setInteractable(isNear);
        moves_[i] = start(MoveItem(item, target, isNear ? 1.0f : 0.0f));
    }
}

Routine SwipeManager::MoveItem(Node& item, Vec2 target, float alpha) {
    const Vec2 from = item.position();
    const float fromAlpha = item.alpha();
    const double began = engine().clock().time;
    for (;;) {
        const float t = static_cast<float>((engine().clock().time - began) / transitionDuration);
        if (t >= 1) break;
        // Eases in and out: a quarter of the way through the time, t = 0.25 gives 0.0625 * 2.5 =
        // 0.156 of the distance.
        const float eased = std::clamp(t * t * (3 - 2 * t), 0.0f, 1.0f);
        item.setPosition(from + (target - from) * eased);
        item.setAlpha(fromAlpha + (alpha - fromAlpha) * eased);
        co_await nextFrame();
    }
    // The loop ends before drawing t = 1, so the exact end values are set here.
    item.setPosition(target);
    item.setAlpha(alpha);
}

void SwipeManager::ClickBetButton(int index) {
    engine().log().info("Hello" + std::to_string(index));
    currentIndex = index;
    UpdatePrices();
}

// Needs touchStart to be set, as the release handler ensures. Dragging right chooses the lower
// stake and dragging left the higher: from x = 400 to 300, dx = -100 moves index 2 to 3. A drag of
// 50 pixels or less is ignored, and the ends do not wrap round.
void SwipeManager::HandleSwipe(Vec2 touchEnd) {
    const float dx = touchEnd.x - touchStart->x;
    if (std::abs(dx) <= swipeThreshold || items_.empty()) return;
    currentIndex = std::clamp(currentIndex + (dx > 0 ? -1 : 1), 0, static_cast<int>(items_.size()) - 1);
    UpdatePrices();
}

void SwipeManager::OnInputFieldSelected() {
    // While the player edits, the field holds the bare number; updateInput puts the rupee sign
    // back.
    SelectedText.setText(numberOf(SelectedText.text()));
}

void SwipeManager::updateInput() {
    const std::string rupee(kit::kRupeeSign);
    std::string field = SelectedText.text();
    const std::string number = numberOf(field);
    const double typed = numberIn(number);
    // Out-of-range input is pulled to the nearer limit: with limits 10 and 1000, an empty field or
    // 5 becomes 10, and 5000 becomes 1000.
    if (number.empty() || typed < params.MinbetAmount) {
        field = rupee + formatNumber(params.MinbetAmount);
    } else if (typed > params.MaxbetAmount) {
        field = rupee + formatNumber(params.MaxbetAmount);
    } else {
        field = rupee + formatNumber(typed);
    }
    SelectedText.setText(field);

    const std::string chosen = numberOf(field);
    for (size_t i = 0; i < options.size(); ++i) {
        // Compared as text, so both sides must be written alike: "10" would not match "10.0".
        // Without a match the highlighted item stays where it is, and the typed amount is still
        // the stake.
        if (numberOf(options[i]) != chosen) continue;
        currentIndex = static_cast<int>(i);
        UpdatePrices();
        break;
    }
    showStake(field);
}

void SwipeManager::showStake(const std::string& fieldText) {
    // The stake is read back from the very text that the label shows, so the two come from one
    // source.
    const std::string number = numberOf(fieldText);
    params.chosenStake = static_cast<float>(numberIn(number));
    PlayBetButton_text.setLiteral("Play " + fieldText);
}

}  // namespace mg::ludovorn
