/*
 * Builds the carrom scene and registers it with the engine by name. The engine gets assemble as a
 * function, which creates the components one after another and hands each the references it needs.
 * So the order of the lines is the order of dependence: a component stands above those that take
 * it.
 */
#include "games/carrom/carrom.h"

#include "games/carrom/data_fetch.h"
#include "games/carrom/network_manager.h"
#include "games/carrom/time_manager.h"
#include "platform/scene/engine.h"

namespace mg::carrom {
namespace {

// The developer's log, which is silent for everyone else.
struct DeveloperLog : kit::GameLog {
    // A function and not a value: DataFetch, which sets isDeveloper, is created after this log, so
    // the flag's value now would tell nothing.
    explicit DeveloperLog(Engine& engine)
        : GameLog(engine, {.isOn = [&engine] { return engine.shared<GlobalParam>().isDeveloper; }}) {}
};

void assemble(Scene& scene) {
    auto& params = scene.engine().shared<GlobalParam>();
    auto& log = scene.engine().shared<DeveloperLog>();
    auto& connection = scene.add<kit::Connection>(log);
    auto& avatars = scene.add<kit::Avatars>();
    auto& sound = scene.add<kit::SoundManager>();
    auto& emitter = scene.add<Emitter>(params, connection);

    auto& board = scene.find("Board").add<Board>(emitter);
    auto& striker =
        board.striker().node().add<StrikerControler>(params, emitter, board, scene.root().find<Slider>("slider"));
    auto& seats = scene.add<Seats>(params, avatars);
    scene.add<TimeManager>(params, seats);

    auto& departure = scene.add<kit::Departure>(connection, SocketEmit::GameLeave);
    auto& ui = scene.add<UiManager>(params, emitter, departure);
    // Set here and not where the connection is made, since ui does not exist yet there. The
    // captures are references, so each call reads the state of that moment.
    connection.hasEnded = [&params, &ui] { return params.isGameOver || ui.hasEnded(); };
    auto& search = ui.searchPanel.add<SearchOpponent>(params, avatars);
    auto& result = scene.find("winPanel").add<WinManager>(params, seats, avatars, sound);
    auto& alreadyEnded = scene.find("alreadyEnded").add<AlreadyGameEndManager>(params);

    auto& session = scene.add<Session>(params, log, connection, emitter, ui);
    scene.add<NetworkManager>(params, connection, emitter, sound, NetworkManager::Table{board, striker, seats},
                              NetworkManager::Screens{ui, search, result, alreadyEnded});
    scene.add<DataFetch>(params, session, ui);
    sound.playOnClicks(scene.root());
}

}  // namespace

void registerScenes(Engine& engine) {
    engine.registerScene("Carrom", assemble);
}

}  // namespace mg::carrom
