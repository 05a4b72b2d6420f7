#pragma once

#include "platform/json/record.h"

namespace mg::shell {

// The platform API's reply.
struct ApiData {
    std::string data;  // a GameList, encrypted with the API key
};
MG_RECORD(ApiData, data)

struct GameName {
    std::string en;
};
MG_RECORD(GameName, en)

struct OtherGame {
    int match_id = 0;
    std::string game_source;
    GameName name;
    std::string game_slug;
};
MG_RECORD(OtherGame, match_id, game_source, name, game_slug)

struct GameList {
    int tindara_total = 0;
    std::vector<OtherGame> tindara_games;
};
MG_RECORD(GameList, tindara_total, tindara_games)

}  // namespace mg::shell
