/*
 * Checks a problem description as it is typed, sends it with the details of the game and shows the
 * outcome. Edits lead to ValidateContent, which alone decides whether the submit button works.
 * Submit only hands the request over; the result arrives later as one of two events, both ending
 * in showOutcome. A success sets params.reportSubmitted, which keeps the form from validating
 * again.
 */
#include "games/rummy/screens/problem_report_manager.h"

#include "platform/base/strings.h"

namespace mg::rummy {
namespace {

// The feedback server gets every description with this at its end, and the maximum counts it.
constexpr std::string_view kZeroWidthSpace = "\u200B";
constexpr int minimumCharacterToDescribeIssue = 10;
constexpr int maximumCharacterToDescribeIssue = 500;
// One character is kept free for the one added on sending: 499 typed and 1 added make 500.
constexpr int kMaxTyped = maximumCharacterToDescribeIssue - 1;

}  // namespace

ProblemReportManager::ProblemReportManager(Node& node, UIManager& ui, FeedBackApiManager& api)
    : TableComponent(node), ui_(ui), api_(api) {
    contentTextField.characterLimit = kMaxTyped;
    contentTextField.node()
        .find<Text>("placeholder")
        .setText(fmt::format("Describe your issue(min. {} characters)", minimumCharacterToDescribeIssue));
    contentTextField.onChange.add([this](const std::string&) { ContentValue(); });
    contentTextField.onEndEdit.add([this](const std::string&) { ValidateContent(); });
    submitBtn.onClick.add([this] { Submit(); });
    events.errorInFeedBack.add(*this, [this] { showOutcome(false); });
    events.feedBackSuccesfull.add(*this, [this] { showOutcome(true); });
}

void ProblemReportManager::onEnable() {
    // After the game is over the form offers leaving the game in place of cancelling.
    gameLeaveButtonGO.setActive(params.gameOver);
    cancelButtonGO.setActive(!params.gameOver);
    tabelNameText.setText("<color=#B9B9B9>Table Name :</color> " + literal(params.myPlayer.GameMode));
    gameIdText.setText("<color=#B9B9B9>Game Id :</color> " + literal(params.logFileText));
    contentTextField.setText("");
    // Called directly so that the button is off for the emptied field, whether or not setText
    // reports a change.
    ValidateContent();
    for (Node* outcome : {&secondryBackBtn, &apiSuccessfullGO, &apiFailedGO}) outcome->hide();
}

void ProblemReportManager::ContentValue() {
    // The field accepts no more than this, so reaching the limit is the moment to tell the player.
    if (countCharacters(contentTextField.text()) == kMaxTyped) ui_.OpenNotificationBar(MAXIMUM_CHARACTER_LIMIT_REACHED);
    ValidateContent();
}

void ProblemReportManager::ValidateContent() {
    const int typed = countCharacters(contentTextField.text());
    // 9 characters keep the button off, 10 to 499 switch it on, unless a report has already been
    // accepted.
    contentValidated = typed >= minimumCharacterToDescribeIssue && typed <= kMaxTyped && !params.reportSubmitted;
    submitBtn.setInteractable(contentValidated);
}

void ProblemReportManager::Submit() {
    if (!contentValidated) return;
    // Keeps a second click from sending the same text again. After a failure, the next edit
    // validates the text and switches the button back on.
    submitBtn.setInteractable(false);
    const LocalPlayer& me = params.myPlayer;
    api_.SendPostRequest({
        .roomId = me.GameContestID,
        .contestId = me.ContestID,
        .logFileId = params.logFileText,
        .playerId = me.PlayerID,
        .feedBackContent = contentTextField.text() + std::string(kZeroWidthSpace),
        .rummyType = me.GameMode,
        .receivedErrorCode = params.errorCode,
        .gameMode = me.GameMode,
        .buildType = params.buildType,
        .buildVersion = params.buildVersion,
        .gamePlatform = me.GamePlatform,
        .gameOS = params.gameOS,
    });
}

void ProblemReportManager::showOutcome(bool succeeded) {
    // An outcome that arrives while the form is not shown is ignored.
    if (!node().isShown()) return;
    secondryBackBtn.show();
    apiSuccessfullGO.setActive(succeeded);
    apiFailedGO.setActive(!succeeded);
    // Without a feedback server no edit can get a report through.
    apiFailedGO.get<Text>().setText(params.feedBackApiURL.empty()
                                        ? "Reports cannot be sent from this table."
                                        : "The report could not be sent. Edit it and try again.");
    // With |= a failure cannot take back an earlier success.
    params.reportSubmitted |= succeeded;
}

}  // namespace mg::rummy
