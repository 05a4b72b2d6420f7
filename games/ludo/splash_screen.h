#pragma once

#include "platform/ui/text.h"

namespace mg::ludo {

// Goes round the tips for as long as the splash is shown.
class SplashScreen : public Component {
public:
    using Component::Component;

    void onEnable() override {
        showTip(0);
        every(kTipSeconds, [this] { showTip((tip_ + 1) % kTips); });
    }
    void onDisable() override { stopRoutines(); }

private:
    static constexpr int kTips = 3;
    static constexpr float kTipSeconds = 2;

    void showTip(int tip) {
        tip_ = tip;
        tipsText.setText(tipsText.node().data("tip" + std::to_string(tip)));
    }

    Text& tipsText = bind("tipsText");
    int tip_ = 0;
};

}  // namespace mg::ludo
