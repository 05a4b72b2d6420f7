/*
 * Puts the multipliers on the spots of the path and recolours them as the token advances. A spot's
 * index in `paths` is its place on the path and also its place in the list of values. Whether a
 * spot is a bomb is not stored apart: label() switches the bomb node, and PathHelight() reads that
 * node back, so the values have to be in before the highlight.
 */
#include "games/ludovorn/board.h"

#include "platform/base/numbers.h"
#include "platform/scene/engine.h"

namespace mg::ludovorn {

PathEnitys::PathEnitys(Node& spot)
    : node(spot),
      background(spot.find<Image>("bg")),
      Xtext(spot.find<Text>("Xtext")),
      BombObject(spot.find("BombObject")),
      explonObject(spot.find("explonObject")),
      trail(spot.find<Image>("trail")),
      trailAnimation(spot.find<Animator>("trail")) {}

Board::Board(Node& board, std::vector<Color> pathscolors) : Component(board), pathscolors(std::move(pathscolors)) {
    // The order in which the scene yields the spots becomes their numbering.
    for (Node* spot : board.findAll("spot")) paths.emplace_back(*spot);
}

void Board::AddPathDetails(const std::vector<double>& values) {
    if (paths.empty() || paths.size() != values.size()) {
        engine().log().info("The path has " + std::to_string(paths.size()) + " spots and " +
                            std::to_string(values.size()) + " values: it keeps its own labels");
        return;
    }
    // Spot 0 is the start and keeps its own label, so values[0] is never shown.
    for (size_t i = 1; i < paths.size(); ++i) label(static_cast<int>(i), values[i]);
}

void Board::label(int index, double value) {
    PathEnitys& spot = paths[static_cast<size_t>(index)];
    const bool isBomb = value == 0;
    spot.BombObject.setActive(isBomb);
    spot.Xtext.setActive(!isBomb);
    if (isBomb) return;
    // Spots past the track, and negative values, keep their tile and get white text instead.
    if (index <= kLastTrackSpot && value >= 0) {
        spot.background.setAlpha(0.5f);
        spot.Xtext.setAlpha(0.6f);
    } else {
        spot.Xtext.setColor(kWhite);
    }
    spot.Xtext.setLiteral(formatNumber(value) + "x");
}

void Board::reconnection() {
    for (PathEnitys& spot : paths) spot.explonObject.hide();
}

void Board::PathHelight(int value) {
    for (size_t i = 0; i < paths.size(); ++i) {
        PathEnitys& spot = paths[i];
        // A bomb has no visible multiplier to light, and its tile keeps its look.
        if (spot.isBomb()) continue;
        const int index = static_cast<int>(i);
        if (index == 0 || index > kLastTrackSpot) {
            spot.Xtext.setColor(kWhite);
        } else if (index > value) {
            spot.background.setColor(pathscolors.at(1));
            spot.Xtext.setAlpha(0.5f);
        } else {
            spot.background.setColor(pathscolors.at(0));
            spot.Xtext.setAlpha(1);
        }
    }
}

}  // namespace mg::ludovorn
