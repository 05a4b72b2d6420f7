/*
 * Gives the session one place to reach the panels, as references to scene nodes found by name.
 * Public nodes may be switched or read from outside, as when TurnEvents refuses a tap while
 * Reconnectionplanel is up. The private ones change through the methods, several of which choose
 * by what is active at that moment.
 */
#pragma once

#include "games/ludo/exits.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

namespace mg::ludo {

// The panels around and above the board. The session shows and hides most of them directly.
class UiManager : public Component {
public:
    UiManager(Node& root, Services& services, Exits& exits);

    void Authcation();  // brings the matchmaking screen up
    // Only clears the covering panels; it does not show the board or the mode's panel.
    void StartGame() { ResetPanel(); }
    void ResetPanel();
    void ResetSearchPanel();
    void IosReset();
    // Shows the panel for the moves or timer mode and hides neither; in another mode it does
    // nothing.
    void AddMoveTimerPanel();
    void EnableRoomID_panel();
    // The platform's logo and money icons.
    void showBrand();
    // The prize, the room and the tournament round.
    void showContest();
    void showVersion() { VersionText.setLiteral("V" + params.version); }
    // Pass an empty text to bring the panel up with its last message.
    void showError(std::string_view text);
    void showMissedChance();
    void hideConnectionPanels();
    void uncoverResult();  // takes the board and the ping away
    // The result of the game just played, or of one that ended while the player was away.
    bool showsResult() const { return WinPanel.isActive() || GameAlreadyComplete.isActive(); }
    int GetRefreshRate() const;

    void closeBtn();
    // Asks only. Nothing is left until the player confirms, which raises onLeaveConfirmed.
    void BackOrLeaveGame();
    void NoExitBtn();

    void onStart() override;

    // Raised when the player says yes in ExitPanel. The leaving itself is up to whoever listens.
    Signal<> onLeaveConfirmed;

    // These references are bound before the constructor's body runs, which is why the body can
    // already use SplashScreen and ChatPanel.
    Node& SplashScreen = bind("SplashScreen");
    Slider& progressBar = bind("progressBar");
    Node& SearchPanel = bind("SearchPanel");
    Node& BottomSearchpanel = bind("BottomSearchpanel");
    Node& BackgroundPanel = bind("BackgroundPanel");
    Node& ChatPanel = bind("UIManager/ChatPanel");
    Node& Notifaction = bind("Notifaction");
    Node& SettingPanel = bind("SettingPanel");
    Node& ThemePanel = bind("ThemePanel");
    Node& ChooseBoardPanel = bind("ChooseBoardPanel");
    Node& Reconnectionplanel = bind("Reconnectionplanel");
    Node& NoInternetPanel = bind("NoInternetPanel");
    Node& PoorInternetPanel = bind("PoorInternetPanel");
    Node& InternetUnstablePanel = bind("InternetUnstablePanel");
    Node& Chance_Notifiction_Panel = bind("Chance_Notifiction_Panel");
    Node& AuthicationPanel = bind("AuthicationPanel");
    Node& NoPlayerAvaiblePanel = bind("NoPlayerAvaiblePanel");
    Node& Matchnotexist = bind("Matchnotexist");
    Node& GameCancelledPanel = bind("GameCancelledPanel");
    Node& SomethingWentWrong = bind("SomethingWentWrong");
    Node& ResultOut_Panel = bind("ResultOut_Panel");
    Node& gameScreenPingGO = bind("gameScreenPingGO");
    Text& Time_text = bind("Time_text");

private:
    Services& services_;
    // Initialised from services_, so it must stay declared after it: members are set up in order
    // of declaration.
    GlobalParams& params = services_.params;
    Exits& exits_;
    Node& Gameplaypanel = bind("Gameplaypanel");
    Node& StatusBar = bind("StatusBar");
    Node& ExitPanel = bind("ExitPanel");
    Node& WinPanel = bind("WinPanel");
    Node& GameAlreadyComplete = bind("GameAlreadyComplete");
    Node& Tournment_NotPlayerAvaible = bind("Tournment_NotPlayerAvaible");
    Node& Toasts = bind("Toasts");
    Node& MovesPanel = bind("MovesPanel");
    Node& TimerPanel = bind("TimerPanel");
    Node& RoomID_panel = bind("RoomID_panel");
    Node& RoundPanel = bind("RoundPanel");
    Text& GameIDText = bind("GameIDText");
    Text& TournmantText = bind("TournmantText");
    Text& EntryfeeAmtText = bind("EntryfeeAmtText");
    Text& WinAmtText = bind("WinAmtText");
    Text& VersionText = bind("VersionText");
    Text& SomethingErrortext = bind("SomethingErrortext");
    // The running wait that ends the missed chance notice. It is kept so that a new miss can stop
    // it.
    Task chanceNotice_;
    // Whether the exit question was opened over the settings, so that a no returns there and not
    // to the bare board.
    bool exitCameFromSettings_ = false;
};

}  // namespace mg::ludo
