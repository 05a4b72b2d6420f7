/*
 * Builds the game's scene and wires its parts together. The engine calls assemble through the
 * registered scene name; it adds the services, the board, the seats and the managers, each taking
 * references to those made before it. The launch reader comes last: it fills the shared params and
 * then hands over to the network manager, which starts with the internet check.
 */
#include "games/snakesladders/snakesladders.h"

#include "games/snakesladders/game_over.h"
#include "games/snakesladders/network_manager.h"
#include "kit/board_game/table_chat.h"
#include "kit/table/table_reader.h"
#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::snakesladders {
namespace {

// Replaces the defaults set by GlobalParams with the launch record's values.
void readOwnKeys(GlobalParams& params, const kit::LaunchRecord& record) {
    const auto number = [&](std::string_view key) { return parseInt(record.text(key)); };
    params.gameMode = record.text("game_mode");
    params.noOfTokensPerPlayer = number("noOfTokensPerPlayer");
    params.noOfMovesEachPlayerInitiallyHave = number("noOfMovesEachPlayerInitiallyHave");
    params.homeReachingScoreAdditionalPoints = number("homeReachingScoreAdditionalPoints");
    params.tokenKillingScoreAdditionalPoints = number("tokenKillingScoreAdditionalPoints");
}

// Runs at the handover, since the mode is known only once the record has been read. An unknown
// mode keeps the icons as they are.
void ChangeIcon(Scene& scene, const GlobalParams& params) {
    if (!params.isMode(Moves) && !params.isMode(Classic)) return;
    for (Node* icon : scene.root().findAll("GameIcon")) {
        icon->get<Image>().setSprite(params.isMode(Moves) ? "jungle/MiniSL_Moves" : "jungle/MiniSL_Classic");
    }
}

void assemble(Scene& scene) {
    // Belongs to the engine rather than to the scene, so turn state can outlast a launch and needs
    // the explicit reset below.
    auto& params = scene.engine().shared<GlobalParams>();
    auto& table =
        scene.add<kit::TableServices>(params, [&prefs = scene.engine().prefs()] { return kit::IsSounOn(prefs); });
    auto& emitter = scene.add<Emitter>(params, table.connection);

    Node& screen = scene.find("GamePanel");
    auto& board = screen.find("board").add<BoardManager>();
    auto& seats = scene.add<Seats>(table, params, board);
    auto& tokens = screen.add<TokenManager>(params, table, emitter, seats, board);
    auto& game = screen.add<GameManager>(params, table, emitter, seats, tokens);
    scene.add<kit::ChatAndEmojieManager>(
        table, kit::ChatRules{.seatOf = seats.finder(), .bubbleSeconds = 1, .busyButtonAlpha = 0.23f});
    auto& gameOver = scene.find("GameOverPanel").add<GameOver>(table, params);

    auto& network = scene.add<NetworkManager>(params, table, game, tokens, gameOver);
    network.seatOf = seats.finder();
    // Runs after assemble has returned. That works because all it captures are references to
    // objects that live on; a plain local variable captured this way would be gone by then.
    const auto handOver = [&] {
        ChangeIcon(scene, params);
        network.StartInternetChecking();
    };
    // The reset assigns through TurnState, so it restores only that base and leaves the mode and
    // the launch settings alone.
    scene.add<kit::DataFatch>(
        table, kit::ReaderHooks{
                   .readOwnKeys = [&](const kit::LaunchRecord& record) { readOwnKeys(params, record); },
                   .handOver = handOver,
                   .resetOwnState = [&] { static_cast<TurnState&>(params) = {}; },
                   .warnsOfEmptyValues = false,
                   .missingAndroidLog = "############ Fetch Android_Data is Null/Emplty For Android "
                                        "#########################",
                   .missingIosLog = "############ Fetch IOS_Data is Null/Emplty For IOS#########################",
               });
    table.sound.playOnClicks(scene.root());
}

}  // namespace

void registerScenes(Engine& engine) {
    engine.registerScene("SnakesLadders", assemble);
}

}  // namespace mg::snakesladders
