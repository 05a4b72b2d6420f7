#pragma once

#include "games/ludovorn/global_params.h"
#include "platform/ui/controls.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace mg::ludovorn {

// The stake carousel: five amounts on an arc, the chosen one raised in the middle. A tap, a swipe along the bottom of
// the screen or a typed amount chooses; the Play label follows.
class SwipeManager : public Component {
public:
    SwipeManager(Node& root, GlobalParams& params, Text& PlayBetButton_text, std::function<void()> onClick);

    void AddOption(std::string text);
    void UpdatePrices();
    void ClickBetButton(int index);
    void updateInput();
    void OnInputFieldSelected();
    void ActiveBetText(bool interactable) { SelectedText.setInteractable(interactable); }

    // Empties the carousel, for a launch record that comes again.
    void clear();

    int currentIndex = 2;
    float transitionDuration = 0.3f;  // seconds
    std::vector<std::string> options;

private:
    static constexpr float kSpacing = 180;
    static constexpr float minvalue = 26, midvalue = 15, maxvalue = 60;
    static constexpr float swipeThreshold = 50;  // pixels

    void HandleSwipe(Vec2 touchEnd);
    void showStake(const std::string& fieldText);
    Routine MoveItem(Node& item, Vec2 target, float alpha);
    bool isBottomArea(const Pointer& pointer) const;
    static std::string numberOf(std::string_view text);

    GlobalParams& params;
    Text& PlayBetButton_text;
    std::function<void()> onClick;
    Node& ParentBetSlider_trans = bind("ParentBetSlider_trans");
    InputField& SelectedText = bind("SelectedText");
    Node& SwipePanel = bind("SwipePanel");
    std::vector<Node*> items_;
    std::vector<Task> moves_;
    std::optional<Vec2> touchStart;
};

}  // namespace mg::ludovorn
