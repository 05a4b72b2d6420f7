/*
 * Builds the TicTacToe scene and connects its parts. assemble() adds the table services first,
 * then seats, board, game and network, because the later parts take the earlier ones by reference.
 * DataFatch comes after them: its hooks read this game's own launch keys into the shared params
 * and start the network session.
 */
#include "games/tictactoe/tictactoe.h"

#include "games/tictactoe/network_manager.h"
#include "kit/table/table_reader.h"
#include "kit/voice/audio_call.h"
#include "platform/scene/engine.h"

namespace mg::tictactoe {
namespace {

void readOwnKeys(GlobalParams& params, const kit::LaunchRecord& record, const kit::GameLog& log) {
    if (params.PlayerAvatarImgName.empty()) params.PlayerAvatarImgName = "dummy";
    params.winningLineCellCount = record.integer("winningLineCellCount");
    params.boardSize = record.integer("boardSize");
    // Whatever the mode is called, or if it is not named at all, the join says "classic".
    if (record.has("game_mode")) log.MyLog("GameMode " + record.text("game_mode"));
}

void assemble(Scene& scene) {
    auto& params = scene.engine().shared<GlobalParams>();
    // The sound setting is passed as a callback that reads the preferences whenever it is called,
    // so it does not freeze the value found while the scene is built.
    auto& table =
        scene.add<kit::TableServices>(params, [&prefs = scene.engine().prefs()] { return kit::IsSounOn(prefs); });
    auto& emitter = scene.add<Emitter>(params, table.connection);

    auto& seats = scene.add<Seats>(table);
    // The board looks up a colour by player: one with a seat gives the colour of that seat's sign,
    // and one without gives white.
    auto& board =
        scene.find("board").add<BoardManager>(params, emitter, table.sound, [&seats](std::string_view player) {
            const Players* seat = seats.find(player);
            return seat ? seat->color() : kWhite;
        });
    auto& game = scene.find("GamePanel").add<GameManager>(params, table, seats, board);
    auto& chat = scene.add<kit::ChatAndEmojieManager>(table, kit::ChatRules{.seatOf = seats.finder()});
    auto& gameOver = scene.find("GameOverPanel").add<kit::GameOver>(table);

    auto& network = scene.add<NetworkManager>(params, table, game, board, chat, gameOver);
    // Set before DataFatch is added, since its handOver hook is what starts the session.
    network.seatOf = seats.finder();
    // The hooks are kept beyond this function. What they capture are references to objects that
    // live elsewhere; a plain local variable captured the same way would be gone by the time they
    // run.
    scene.add<kit::DataFatch>(
        table, kit::ReaderHooks{
                   .readOwnKeys = [&](const kit::LaunchRecord& record) { readOwnKeys(params, record, table.log); },
                   .handOver = [&network] { network.StartInternetChecking(); },
                   .unparsableText = "ActivityData is null",
               });
    scene.add<kit::AudioCall>(kit::AudioCallOptions{params.audioChatUrl, params.isAudio, params.gameOver, table.log,
                                                    /*initsOnStart=*/true, /*routesToEarpiece=*/false});
    table.sound.playOnClicks(scene.root());
}

}  // namespace

void registerScenes(Engine& engine) {
    engine.registerScene("TicTacToe", assemble);
}

}  // namespace mg::tictactoe
