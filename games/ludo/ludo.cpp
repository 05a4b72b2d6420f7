/*
 * Builds the game's scene and wires together the components that cannot reach each other through
 * their constructors. Services, the connection and the emitter come first, then the screens, then
 * the components that turn server messages into changes on those screens. The callbacks at the end
 * link the network's signals to the turns and to the departure, and decide how a confirmed leave
 * is carried out.
 */
#include "games/ludo/ludo.h"

#include "games/ludo/audio_manager.h"
#include "games/ludo/chat_manager.h"
#include "games/ludo/data_fatch.h"
#include "games/ludo/lobby_events.h"
#include "games/ludo/result_events.h"
#include "games/ludo/settings_panel.h"
#include "games/ludo/splash_screen.h"
#include "games/ludo/turn_events.h"
#include "kit/host/crash_log_controller.h"
#include "kit/session/departure.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

namespace {

// Creation order is dependency order: each reference passed on must already exist. The search
// screen, for instance, hangs on a panel that ui owns, so ui is made before it.
void assemble(Scene& scene) {
    scene.add<kit::CrashLogController>();
    auto& services = scene.add<Services>();
    auto& connection = scene.add<kit::Connection>(services.log);
    auto& emitter = scene.add<Emitter>(services, connection);

    auto& theme = scene.add<ThemeManager>(services.params);
    auto& exits = scene.add<Exits>(services);
    auto& bar = scene.find("DiceBar").add<DiceBar>(services);
    auto& board = scene.find("GameBoard").add<GameBoard>(services, bar);
    auto& ui = scene.add<UiManager>(services, exits);
    auto& search = ui.SearchPanel.add<SearchScreen>(services, ui);
    auto& toast = scene.find("Toasts").add<Toast>();
    auto& results = scene.find("WinPanel").add<WinPanel>(services, theme, exits);
    auto& alreadyEnded = scene.find("GameAlreadyComplete").add<WonPanel>(services, theme, exits);
    auto& tournamentNotice = scene.find("Tournment_NotPlayerAvaible").add<tounamentPlayer>(exits);
    ui.SplashScreen.add<SplashScreen>();
    scene.add<SettingsPanel>(services, ui, theme);
    scene.add<AudioManager>();

    auto& ping = scene.add<PingQ>(services, connection, emitter, ui, bar);
    auto& network = scene.add<NetworkManager>(services, connection, emitter, ui, board, ping);
    scene.add<LobbyEvents>(services, connection, network, LobbyEvents::Screens{ui, search, board, bar, ping});
    auto& turns = scene.add<TurnEvents>(services, connection, emitter, TurnEvents::Screens{ui, board, bar, toast});
    scene.add<ResultEvents>(services, connection, network,
                            ResultEvents::Screens{ui, results, alreadyEnded, tournamentNotice});
    scene.add<ChatManager>(services, connection, emitter, board, ui, theme);
    scene.add<DataFatch>(services, ui, theme, network);

    // The turns are created after the network, so the link is made here. The signal comes on a
    // stop, a lost connection, a return from the background and both kinds of snapshot.
    network.onInterrupted.add([&turns] { turns.cancelWaitingTurn(); });
    network.onFaceAwaited.add([&turns] { turns.awaitFace(); });
    auto& departure = scene.add<kit::Departure>(connection, "leaveGame");
    departure.waitsForTheAnswer();
    // Raised by either snapshot and by a successful authStatus.
    network.onAnswered.add(departure, [&departure] { departure.answered(); });
    // Reads the flag afresh at each call, which matters because a return from the background
    // clears gameOver again.
    connection.hasEnded = [&params = services.params] { return params.gameOver; };
    ui.onLeaveConfirmed.add([&emitter, &exits, &departure, &params = services.params] {
        // A session that ended while the confirmation was up has nothing left to leave: the player only goes home.
        const auto go = [&emitter, &exits, &params] {
            if (!params.gameOver) emitter.leaveGame();
            exits.ExitYesBtn();
        };
        // With no join sent or the game over there is no match to lose, so the exit does not wait.
        // Before the join, gameOver is still false and go sends the leave as well.
        if (!params.holdsMatch()) return go();
        // The host still hears of the exit when the leave never reached the server.
        departure.leave(go, [&emitter, &exits] {
            emitter.trackExit();
            exits.ExitYesBtn();
        });
    });
}

}  // namespace

void registerScenes(Engine& engine) {
    engine.registerScene("Ludo", assemble);
}

}  // namespace mg::ludo
