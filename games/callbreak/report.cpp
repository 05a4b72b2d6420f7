/*
 * Takes a player's report from the opening of the dialog to its sending. Opening chooses between
 * the form and the success object by whether a report was already made, the frame update decides
 * when the button can be pressed, and a press hands the text to the emitter.
 */
#include "games/callbreak/report.h"

#include "kit/ui/clicks.h"
#include "platform/base/strings.h"

namespace mg::callbreak {
namespace {

constexpr int kLongestReport = 250;  // characters

}  // namespace

Report::Report(Node& popup, const GlobalParams& params, Emitter& emitter)
    : Widget(popup), params(params), emitter(emitter) {
    kit::closable(popup);
    Send.onClick.add(*this, [this] { Submit(); });
}

void Report::open() {
    const bool reported = params.isAlreadyReported;
    placeHolderText.setText(reported ? "You had already reported" : "Describe your issue (min. 10 characters)");
    ChatInput.setInteractable(!reported);
    showSent(reported);
    show();
}

void Report::update(float) {
    const int length = countCharacters(ChatInput.text());
    Send.setInteractable(length >= 1 && length <= kLongestReport);
}

void Report::Submit() {
    // When the emitter returns false, the text stays in the field and the dialog stays open.
    if (ChatInput.text().empty() || !emitter.SendReportData(ChatInput.text())) return;
    ChatInput.setText("");
    showSent(true);
    hide();
}

void Report::showSent(bool sent) {
    SendObj.setActive(!sent);
    SuccessObj.setActive(sent);
}

}  // namespace mg::callbreak
