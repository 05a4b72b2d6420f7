/*
 * Connects clicks on the scene's named nodes to the screens, the network handler and the host, and
 * recolours buttons. bindButtons runs while the scene is put together; after that a click goes
 * straight from its lambda to the object that does the work.
 */
#include "games/nimbar/game_on_click.h"

#include "kit/ui/clicks.h"

namespace mg::nimbar {

void bindButtons(Node& root, Services& game, Screens ui, NetworkHandler& network) {
    using kit::onClick;
    onClick(root, "question", [ui] { ui.dialogs.HandleQuestionDialog(); });
    onClick(root, "filterBtn", [ui] { ui.history.HandleBetHistoryPanel(true); });
    onClick(root, "BetBtn", [ui] { ui.first.PlaceFirstBet(); });
    onClick(root, "plus", [ui] { ui.stake.HandleFirstBetB1(true); });
    onClick(root, "minus", [ui] { ui.stake.HandleFirstBetB1(false); });
    for (Node* chip : root.find("chips").children()) {
        // The label is read at the click, not here, so a chip whose text changes later passes on
        // the amount it then shows.
        chip->get<Button>().onClick.add(
            [ui, &label = chip->find<Text>("label")] { ui.stake.PlacePreBetB1(label.text()); });
    }
    onClick(root, "NextRoundButton", [&network] { network.NextRoundConnect(); });

    onClick(root, "ShowExitDialog", [ui] { ui.dialogs.ExitDialog(); });
    onClick(root, "ContinuePlay", [ui] { ui.dialogs.HandleExitDialog(); });
    // Reported first, then left by the same call as BackButton, which sends no report of its own.
    onClick(root, "Exit", [&game] {
        game.reportPlayer("Game Exit");
        game.OnBackClick();
    });
    kit::onEveryClick(root, "BackButton", [&game] { game.OnBackClick(); });
    kit::onEveryClick(root, "LoginButton", [&game] { game.OnBackClick(); });
    onClick(root, "AddCoins", [&game] { game.OnAddCoin(); });
}

void TurnRed(Button& button) {
    // Fractions of one: 0.0980392 is 25 of 255.
    button.node().get<Image>().setColor({1, 0, 0.0980392f, 1});
}

void TurnGreen(Button& button) {
    button.node().get<Image>().setColor(Color::bytes(83, 188, 0));
}

}  // namespace mg::nimbar
