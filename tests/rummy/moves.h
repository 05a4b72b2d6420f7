#pragma once

#include "games/rummy/state/global_params.h"
#include "platform/base/strings.h"
#include "tests/support/match.h"

namespace mg::test {
// Each game's moves are a namespace of their own, so that one program can hold them all.
inline namespace rummy_moves {

// Two draws from a win: the six of diamonds, and then the nine of hearts, whether or not an opponent draws between.
inline constexpr std::string_view kNearWin = "QS KS AS | 4H 5H 6H | 9C 9D 9S | 7D 8D JC KH";

// A prepared deal in which the local player begins and twos are wild. `more` are further options of the stand-in.
inline MatchOptions prepared(std::initializer_list<Json::Member> more = {}, int players = 2) {
    Json options = Json::object(
        {{"wild", "2D"}, {"open", "3C"}, {"draws", "6D 9H 9H"}, {"first", 0}, {"waitSeconds", 1}, {"turnSeconds", 20}});
    options.set("hands", Json::array({kNearWin, "AH 3H 5S 7S | 4C 6C 8C 10C | 3D 5D QD | JH 10S"}));
    for (const auto& [key, value] : more) options.set(key, value);
    return {.game = "rummy", .players = players, .serverOptions = options};
}

inline rummy::GlobalParams& paramsOf(Player& me) {
    return me.engine().shared<rummy::GlobalParams>();
}

// "cards/10_hearts" is "10H".
inline std::string faceOf(const std::string& sprite) {
    const size_t split = sprite.find('_');
    return split == std::string::npos ? "JOKER" : sprite.substr(6, split - 6) + upperCase(sprite.substr(split + 1, 1));
}

inline std::vector<std::string> facesInHand(Player& me) {
    std::vector<std::string> faces;
    for (size_t i = 0; i < me.nodes("cardLayer/card").size(); ++i)
        faces.push_back(faceOf(me.sprite(fmt::format("cardLayer/card[{}]/cardFront", i))));
    return faces;
}

inline void settle(Player& me) {
    me.waitUntil([&] { return paramsOf(me).groupLayoutUpdated && !paramsOf(me).isCardMoving; }, 5,
                 "the hand to settle");
    me.run(0.2f);
}

// The hand as it lies on the screen: a bar stands wherever two cards do not overlap.
inline std::string hand(Player& me) {
    settle(me);
    const auto cards = me.nodes("cardLayer/card");
    const auto faces = facesInHand(me);
    std::string text;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) text += cards[i]->screenBounds().overlaps(cards[i - 1]->screenBounds()) ? " " : " | ";
        text += faces[i];
    }
    return text;
}

// The strip of a card that its neighbour leaves free.
inline Vec2 cardSpot(Player& me, std::string_view face) {
    const auto faces = facesInHand(me);
    const Rect bounds = me.nodes("cardLayer/card").at(std::ranges::find(faces, face) - faces.begin())->screenBounds();
    return {bounds.min.x + bounds.size().x * 0.15f, bounds.center().y};
}

inline void select(Player& me, std::initializer_list<std::string_view> faces) {
    settle(me);
    for (std::string_view face : faces) me.tapAt(cardSpot(me, face));
}

// Lifts the card clear of the hand, so that it passes no other on its way.
inline void carry(Player& me, std::string_view face, const Spot& to) {
    settle(me);
    const Vec2 from = cardSpot(me, face);
    const float above = from.y - me.node("cardLayer/card").screenBounds().size().y * 0.7f;
    me.press(from);
    me.moveTo(Vec2{from.x, above});
    me.moveTo(Vec2{me.pixelOf(to).x, above});
    me.moveTo(to);
}

inline void dragCard(Player& me, std::string_view face, const Spot& to) {
    carry(me, face, to);
    me.release();
}

// Along the hand, until the card lies on the other one's place.
inline void dragOnto(Player& me, std::string_view face, std::string_view other) {
    settle(me);
    me.press(cardSpot(me, face));
    me.moveTo(cardSpot(me, other), 0.3f);
    me.release();
}

inline void waitForTurn(Player& me) {
    me.waitFor("closeDeckArrowGO");
    me.waitUntilGone("flyingCard");
    settle(me);
}

inline void pick(Player& me, std::string_view pile = "ClosedDeck") {
    waitForTurn(me);
    me.tap(pile);
    settle(me);
}

inline void discard(Player& me, std::string_view face) {
    select(me, {face});
    me.tap("discardButton");
    me.run(0.6f);
}

// Breaks the connection, and waits for the snapshot.
inline void reconnect(Match& match) {
    const size_t before = match.server.sent("reconnection").size();
    match.server.dropConnections();
    match.waitForSent("reconnection", before + 1);
    match.run(0.4f);
}

}  // namespace rummy_moves
}  // namespace mg::test
