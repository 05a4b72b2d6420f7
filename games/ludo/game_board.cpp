#include "games/ludo/game_board.h"

#include "kit/ui/seating.h"
#include "platform/base/numbers.h"

namespace mg::ludo {

namespace {

constexpr std::array kBases{1, 14, 27, 40};
constexpr std::array<std::string_view, 4> playercolor{"red", "green", "yellow", "blue"};

// Which seats the players take in the order listed, by the local player's base, for a table whose bases are not all
// known.
constexpr int UserAssgin[4][3]{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {0, 1, 2}};

int seatFor(int turnOrder, int playerCount, int quarter) {
    if (playerCount == 2) return 2 * turnOrder;
    return playerCount == 3 ? UserAssgin[quarter][turnOrder] : turnOrder;
}

// Two players may sit on any two bases, three may leave any base free, and the list need not go round the board, so
// each sits at the corner of its own base, counted clockwise from the local player's. Empty where a base is unknown or
// taken twice.
std::vector<int> cornersOf(const std::vector<UserDetails>& ordered, int quarter) {
    std::vector<int> seats;
    for (const UserDetails& player : ordered) {
        const auto found = std::ranges::find(kBases, player.baseID);
        if (found == kBases.end()) return {};
        const int seat = static_cast<int>(found - kBases.begin() - quarter + 4) % 4;
        if (std::ranges::count(seats, seat) > 0) return {};
        seats.push_back(seat);
    }
    return seats;
}

}  // namespace

GameBoard::GameBoard(Node& node, Services& services, DiceBar& bar) : Component(node), services_(services) {
    for (Node* cell : cellLayer_.findAll("cell")) ComonPathsEntities.push_back(&cell->add<PathEntity>());
    const float worldUnit = parseFloat(node.data("worldUnit"));
    for (size_t i = 0; i < Users.size(); ++i) {
        Node& seat = node.find(fmt::format("seat{}/Player", i));
        Users[i] = &seat.add<Player>(services, ComonPathsEntities, worldUnit, i == 0 ? &bar : nullptr);
    }
}

void GameBoard::ADDRoomPlayer(const std::vector<UserDetails>& players) {
    clear();
    const int count = parseInt(params.GameMaxPlayerLimit);
    if (std::ssize(players) != count) return;
    if (players.size() > Users.size()) throw std::out_of_range("the board has four seats");
    const auto ordered = kit::localPlayerFirst(players, params.PlayerID);
    if (ordered.empty()) throw std::invalid_argument("the local player is not at the table");

    const int quarter = quarterOf(ordered.front().baseID);
    RotatePathEnity(quarter);
    const std::vector<int> corners = cornersOf(ordered, quarter);
    for (int n = 0; n < count; ++n) {
        const int seat = corners.empty() ? seatFor(n, count, quarter) : corners[n];
        PlayersData.push_back(Users[seat]);
        Users[seat]->seat(ordered[n], colorOf(seat));
    }
}

void GameBoard::RotateBoard(std::string_view colorName) {
    const auto found = std::ranges::find(playercolor, colorName);
    playercolorNo = found == playercolor.end() ? 0 : static_cast<int>(found - playercolor.begin());
    params.ColorName = playercolor[playercolorNo];
    LudoBoard.setRotation(90.0f * playercolorNo);
}

void GameBoard::clear() {
    for (Player* seat : PlayersData) seat->vacate();
    PlayersData.clear();
    SelectedPlayer = nullptr;
    withdrawMoves();
}

Player* GameBoard::findSeat(std::string_view playerID) const {
    const auto found = std::ranges::find(PlayersData, playerID, &Player::id);
    return found == PlayersData.end() ? nullptr : *found;
}

Player& GameBoard::seatOf(std::string_view playerID) const {
    if (Player* seat = findSeat(playerID)) return *seat;
    throw std::invalid_argument("the player has no seat");
}

Player& GameBoard::selectedPlayer() const {
    if (!SelectedPlayer) throw std::logic_error("it is nobody's turn");
    return *SelectedPlayer;
}

Player& GameBoard::actingSeat(std::string_view playerID) const {
    Player* seat = findSeat(playerID);
    return seat ? *seat : selectedPlayer();
}

void GameBoard::HideDice(bool Active, std::string_view currenttrunId, std::string_view previousTurnId) {
    for (Player* seat : PlayersData) {
        seat->dice.DiceHide(seat->id() == currenttrunId && (Active || currenttrunId == previousTurnId));
        seat->setHighlighted(false);
    }
}

void GameBoard::giveTurnTo(Player& seat) {
    seat.dice.DiceShow();
    seat.ChangedTurn();
    seat.IS_myturn = true;
    seat.setHighlighted(true);
    params.IS_MyPlayerTurn = &seat == &myPlayerRef();
    SelectedPlayer = &seat;
}

void GameBoard::StoptokenHeiglight() {
    for (TokenManger* token : myPlayerRef().tokens()) token->HeiglightStop();
}

void GameBoard::takeOffer(const std::vector<MyToken>& offered) {
    withdrawMoves();
    offeredRoll_ = params.DiceValue;
    for (const MyToken& listed : offered) {
        TokenManger* token = myPlayerRef().findToken(listed.tokenID);
        if (!token || token->isLit()) continue;
        token->HeiglightStart();
        params.MoveableTokenID.push_back(listed.tokenID);
        offered_.push_back({listed.tokenID, token->place()});
    }
}

void GameBoard::withdrawMoves() {
    StoptokenHeiglight();
    params.MoveableTokenID.clear();
    offered_.clear();
    isOfferKnown_ = true;
}

// Which tokens a roll lets move depends on the face and on where the player's tokens stand, so an offer of the same
// face with every offered token where it was is the same offer. A face repeated after a move is not. Where a token
// stands is where the board has put it: an offer names its tokens by id alone, and a record may leave keys out.
void GameBoard::restoreOffer(int roll) {
    const auto standsAsOffered = [&](const Offered& offered) {
        const TokenManger* token = myPlayerRef().findToken(offered.tokenID);
        return token && token->place() == offered.place;
    };
    if (!offered_.empty() && roll == offeredRoll_ && std::ranges::all_of(offered_, standsAsOffered)) {
        for (const Offered& offered : offered_) myPlayerRef().findToken(offered.tokenID)->HeiglightStart();
        return;
    }
    withdrawMoves();
    isOfferKnown_ = false;
}

void GameBoard::stopTurnTime() {
    for (Player* seat : PlayersData) seat->IS_myturn = false;
}

void GameBoard::ResetadditionSubstraction() {
    for (Player* seat : PlayersData) seat->StopDealy();
}

int GameBoard::quarterOf(int baseID) const {
    const auto found = std::ranges::find(kBases, baseID);
    if (found != kBases.end()) return static_cast<int>(found - kBases.begin());
    services_.log.MyLog("Not given baseiD");
    return 0;
}

void GameBoard::RotatePathEnity(int quarter) {
    const float angle = 90.0f * quarter;
    cellLayer_.setWorldRotation(angle);
    for (PathEntity* cell : ComonPathsEntities) cell->node().setRotation(angle);
}

// A seat has the colour of its corner of the board's picture.
Color GameBoard::colorOf(int seat) const {
    return scene().color(playercolor[(playercolorNo + seat) % playercolor.size()]);
}

}  // namespace mg::ludo
