#pragma once

#include "games/callbreak/global_params.h"
#include "platform/ui/text.h"

namespace mg::callbreak {

// The round trip and the server's clock, on the table and on the splash, and the warning of a slow connection.
class PingReadout : public Component {
public:
    PingReadout(Node& root, GlobalParams& params) : Component(root), params(params) {}

    void showServerTime(std::string_view text);
    void PingResponse(float milliseconds);
    void setConnected(bool connected);

private:
    GlobalParams& params;
    Text& _pingTxt = bind("_pingTxt");
    Text& _pingTxtSplash = bind("_pingTxtSplash");
    // The scene's node ids, which the members are named after.
    Text& _DateTimeTxt = bind("_DateTimeTxt");              // NOLINT(bugprone-reserved-identifier)
    Text& _DateTimeTxtSplash = bind("_DateTimeTxtSplash");  // NOLINT(bugprone-reserved-identifier)
    Node& LowInternetPanel = bind("LowInternetPanel");
};

}  // namespace mg::callbreak
