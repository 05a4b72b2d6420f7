/*
 * Switches the panels around the board on and off and fills in the contest's texts. The
 * constructor wires the buttons and the back key; a request to leave opens ExitPanel first, and a
 * yes goes out as the onLeaveConfirmed signal. There is little state besides the nodes: methods
 * decide by asking which panels are active, so the order of showing, hiding and asking matters
 * throughout.
 */
#include "games/ludo/ui_manager.h"

#include "games/ludo/texts.h"
#include "kit/cipher/text_cipher.h"
#include "kit/host/host_bridge.h"
#include "kit/ui/clicks.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

namespace {

constexpr int kLongestError = 300;  // characters

template <class... Nodes>
void hide(Nodes&... nodes) {
    (nodes.hide(), ...);
}

}  // namespace

UiManager::UiManager(Node& root, Services& services, Exits& exits)
    : Component(root), services_(services), exits_(exits) {
    // These buttons leave at once through exits, without the question that ExitPanel asks.
    for (const char* id : {"NoPlayerBackbtn", "MatchnotBackbtn", "GameCancelledBackbtn", "Authicationbackbtn",
                           "SomethingBackbtn", "ResultBackbtn"}) {
        kit::onClick(root, id, [&exits] { exits.ExitYesBtn(); });
    }
    kit::onEveryClick(root, "leaveButton", [this] { BackOrLeaveGame(); });
    kit::onClick(root, "SettingLeaveBtn", [this] { BackOrLeaveGame(); });
    kit::onClick(root, "ExitYesBtn", [this] {
        // The question is closed before the signal goes out, so listeners find it gone.
        ExitPanel.hide();
        onLeaveConfirmed();
    });
    kit::onClick(root, "ExitNoBtn", [this] { NoExitBtn(); });
    kit::onClick(root, "SettingCloseBtn", [this] { closeBtn(); });
    kit::onEveryClick(ChatPanel, "closeButton", [this] { closeBtn(); });
    // Once the game is over the back key leaves directly. Before that it works as a toggle: the
    // first press opens the exit question, the next one answers it with no.
    engine().onBackKey.add(*this, [this, &exits] {
        if (params.gameOver) return exits.ExitYesBtn();
        ExitPanel.isActive() ? NoExitBtn() : BackOrLeaveGame();
    });
    SplashScreen.show();
}

void UiManager::onStart() {
    engine().host().setFrameRate(60);
    showVersion();
}

void UiManager::Authcation() {
    showBrand();
    // This has to come before the loop, since it hides SearchPanel, which the loop shows.
    ResetPanel();
    for (Node* panel : {&SearchPanel, &gameScreenPingGO, &RoomID_panel, &BottomSearchpanel}) panel->show();
    EntryfeeAmtText.setText(CheckAndFormatDecimal(params.GameEntryFee));
    showContest();
}

// WinPanel is not in this list, so closing the chat or the settings over a result leaves the
// result standing.
void UiManager::ResetPanel() {
    hide(ResultOut_Panel, SplashScreen, ThemePanel, ChooseBoardPanel, SearchPanel, ChatPanel, SettingPanel, ExitPanel,
         NoInternetPanel, Reconnectionplanel);
}

// Unlike ResetPanel, this takes WinPanel and BackgroundPanel away too, but leaves ResultOut_Panel,
// which IosReset therefore hides itself.
void UiManager::ResetSearchPanel() {
    hide(SearchPanel, SplashScreen, ThemePanel, ChooseBoardPanel, ChatPanel, SettingPanel, ExitPanel, NoInternetPanel,
         WinPanel, Reconnectionplanel, BackgroundPanel);
}

// Nothing of the session before may stay: not its notices, and not a countdown to its next round.
void UiManager::IosReset() {
    exits_.stopCountdown();
    ResetSearchPanel();
    hide(GameAlreadyComplete, Matchnotexist, NoPlayerAvaiblePanel, AuthicationPanel, GameCancelledPanel,
         SomethingWentWrong, Tournment_NotPlayerAvaible, ResultOut_Panel, PoorInternetPanel, InternetUnstablePanel,
         Chance_Notifiction_Panel);
    // The notices are hidden one by one and their parent is left alone, so a later notice needs
    // only its own node shown.
    for (Node* notice : Toasts.children()) notice->hide();
    progressBar.setValue(0);
    // The splash comes last because ResetSearchPanel has just hidden it.
    for (Node* panel : {&SplashScreen, &Gameplaypanel, &StatusBar}) panel->show();
}

void UiManager::AddMoveTimerPanel() {
    if (params.gameMode == GAMEMODE_MOVES) MovesPanel.show();
    if (params.gameMode == GAMEMODE_TIMER) TimerPanel.show();
}

// Works both ways: it hides the room's id while a cover is up and shows it otherwise. The answer
// is taken once, so call it again after a cover changes. The text counts as filled once
// showContest has run, since that writes at least the "#".
void UiManager::EnableRoomID_panel() {
    const auto covers = {&SplashScreen, &InternetUnstablePanel, &Chance_Notifiction_Panel, &WinPanel,
                         &GameAlreadyComplete};
    RoomID_panel.setActive(std::ranges::none_of(covers, &Node::isActive) && !GameIDText.text().empty());
}

void UiManager::showBrand() {
    for (const char* id : {"WaletImage", "WaletIcon"}) {
        for (Node* icon : node().findAll(id)) services_.showMoneyIcon(icon->get<Image>(), scene().color("gold"));
    }
    for (const char* id : {"Logos_image", "splashLogo"}) {
        node().find<Image>(id).setSprite(params.isQuorvel() ? "brand/quorvel" : "brand/zentrix");
    }
}

void UiManager::showContest() {
    WinAmtText.setText(CheckAndFormatDecimal(params.GamePrizeAmount));
    // Players see the room's id only in its encrypted form.
    GameIDText.setLiteral("#" + kit::dataCipher(engine()).Encrypt(params.effectiveRoomId()).value_or(""));
    TournmantText.setLiteral(params.currentRoundName);
    // Set either way, so a plain game after a tournament loses the round's panel.
    RoundPanel.setActive(params.isTournament);
}

void UiManager::showError(std::string_view text) {
    // An empty text keeps the message already there; the panel comes up regardless.
    if (!text.empty()) SomethingErrortext.setLiteral(TruncateLongString(text, kLongestError));
    SomethingWentWrong.show();
}

void UiManager::showMissedChance() {
    // The poor connection panel takes precedence: no notice, and no timer either.
    if (PoorInternetPanel.isActive()) return;
    if (!InternetUnstablePanel.isActive()) Chance_Notifiction_Panel.show();
    EnableRoomID_panel();
    // A second miss restarts the wait. Otherwise the first timer would take the newer notice down
    // early.
    chanceNotice_.stop();
    chanceNotice_ = after(ChanceDealyTime, [this] {
        // Hide first, then ask: the room's id stays away as long as this notice is active.
        Chance_Notifiction_Panel.hide();
        EnableRoomID_panel();
    });
}

void UiManager::hideConnectionPanels() {
    hide(BackgroundPanel, Reconnectionplanel, PoorInternetPanel);
}

// The room's id stays hidden here only if the result's panel is already up, so show the result
// first.
void UiManager::uncoverResult() {
    hide(gameScreenPingGO, Gameplaypanel, StatusBar);
    EnableRoomID_panel();
}

int UiManager::GetRefreshRate() const {
    return truncateToInt(engine().shared<kit::HostBridge>().refreshRate());
}

void UiManager::closeBtn() {
    services_.sound.BtnClick_Audio();
    // The chat must be asked about before ResetPanel, which closes it.
    if (ChatPanel.isActive()) Notifaction.hide();
    ResetPanel();
}

void UiManager::BackOrLeaveGame() {
    // Read before the settings are hidden below; NoExitBtn uses it to bring them back.
    exitCameFromSettings_ = SettingPanel.isActive();
    ExitPanel.show();
    SettingPanel.hide();
    services_.sound.BtnClick_Audio();
}

void UiManager::NoExitBtn() {
    services_.sound.BtnClick_Audio();
    ExitPanel.hide();
    SettingPanel.setActive(exitCameFromSettings_);
}

}  // namespace mg::ludo
