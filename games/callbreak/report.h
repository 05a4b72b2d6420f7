#pragma once

#include "games/callbreak/emitter.h"
#include "platform/ui/input_field.h"

namespace mg::callbreak {

// The dialog in which a player tells the server about a problem.
class Report : public Widget {
public:
    Report(Node& popup, const GlobalParams& params, Emitter& emitter);

    void open();

    void update(float elapsed) override;

private:
    void Submit();
    void showSent(bool sent);

    const GlobalParams& params;
    Emitter& emitter;
    InputField& ChatInput = bind("ChatInput");
    Text& placeHolderText = bind("ChatInput/placeholder");
    Button& Send = bind("Send");
    Node& SendObj = bind("SendObj");
    Node& SuccessObj = bind("SuccessObj");
};

}  // namespace mg::callbreak
