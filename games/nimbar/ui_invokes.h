#pragma once

namespace mg::nimbar {

// The screens' operations under the names they go by. Each screen keeps its own parameters, so nothing derives from
// this: it only names them in one place.
class UiInvokes {
public:
    UiInvokes() = default;
    UiInvokes(const UiInvokes&) = delete;
    UiInvokes& operator=(const UiInvokes&) = delete;
    virtual ~UiInvokes() = default;

    virtual void HandleSplash(bool status) = 0;
    virtual void HandleTopPanel() = 0;
    virtual void HandleBetHistory() = 0;
    virtual void HandleFirstBetB1() = 0;
    virtual void HandleSecondBetB2() = 0;
    virtual void HandleUserDashboard() = 0;
};

}  // namespace mg::nimbar
