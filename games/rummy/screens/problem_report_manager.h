/*
 * Declares the report form, which listens to its text field and to the feedback events, and sends
 * through an API object it does not own.
 */
#pragma once

#include "games/rummy/net/feed_back_api_manager.h"
#include "games/rummy/screens/ui_manager.h"
#include "platform/ui/input_field.h"

namespace mg::rummy {

// The form in which a player reports a problem, once a table.
class ProblemReportManager : public TableComponent {
public:
    // Both references are kept, so ui and api must outlive the form.
    ProblemReportManager(Node& node, UIManager& ui, FeedBackApiManager& api);

    void onEnable() override;

private:
    void ContentValue();
    void ValidateContent();
    void Submit();
    void showOutcome(bool succeeded);

    UIManager& ui_;
    FeedBackApiManager& api_;
    Text& tabelNameText = bind("tabelNameText");
    Text& gameIdText = bind("gameIdText");
    InputField& contentTextField = bind("contentTextField");
    Button& submitBtn = bind("submitBtn");
    Node& secondryBackBtn = bind("secondryBackBtn");
    Node& apiSuccessfullGO = bind("apiSuccessfullGO");
    Node& apiFailedGO = bind("apiFailedGO");
    // Of this and gameLeaveButtonGO, onEnable shows exactly one.
    Node& cancelButtonGO = bind("cancelButtonGO");
    Node& gameLeaveButtonGO = bind("gameLeaveButtonGO");
    // Result of the last ValidateContent; Submit relies on it and does not count the characters
    // again.
    bool contentValidated = false;
};

}  // namespace mg::rummy
