/*
 * Reads the themes from the scene, finds the images that take part in them, and repaints those
 * when the choice changes. An image is remembered by its role and not by its colour, so it can be
 * recoloured any number of times.
 */
#include "games/ludo/theme_manager.h"

#include "platform/base/strings.h"
#include "platform/scene/engine.h"

namespace mg::ludo {

namespace {

ThemeData readTheme(const Node& node) {
    ThemeData theme{node.data("Name")};
    const auto colors = split(node.data("colors"), ' ');
    for (size_t i = 0; i < theme.colors.size(); ++i) theme.colors[i] = Color::parse(colors.at(i)).value();
    return theme;
}

}  // namespace

ThemeManager::ThemeManager(Node& root, GlobalParams& params) : Component(root), params(params) {
    for (const Node* theme : root.find("themeDatas").children()) themeDatas.push_back(readTheme(*theme));
    // Needs the themes to be read already, and must run before changetheme repaints the images,
    // because roles are recognised by the first theme's colours.
    collect(root);
    changetheme(engine().prefs().getInt(ThemeID));
}

void ThemeManager::changetheme(int val) {
    params.CurrentThemeNumbe = val >= 0 && val < std::ssize(themeDatas) ? val : 0;
    // The image keeps its own alpha, so a see-through panel stays see-through in the new colour.
    for (const auto& [image, role] : themed_) image->setColor(color(role).withAlpha(image->color().a));
}

void ThemeManager::ChangeIcon() {
    if (params.game_platform != PLATFORM_ZENTRIX && !params.isQuorvel()) params.IsCoin = true;
    const std::string iconSet = params.isQuorvel() ? "ludo/quorvel_" : "ludo/zentrix_";
    for (const std::string_view mode : {GAMEMODE_CLASSIC, GAMEMODE_QUICK, GAMEMODE_MOVES, GAMEMODE_TIMER}) {
        if (params.gameMode != mode) continue;
        for (Node* icon : node().findAll("GameIcon")) icon->get<Image>().setSprite(iconSet + params.gameMode);
    }
}

void ThemeManager::collect(Node& node) {
    if (auto* image = node.tryGet<Image>()) {
        const auto& first = themeDatas.at(0).colors;
        // Alpha is left out of the comparison. If two roles have the same colour in the first
        // theme, the image gets the earlier role.
        const auto found = std::ranges::find(first, image->color().withAlpha(1));
        if (found != first.end()) themed_.push_back({image, static_cast<ThemeData::Role>(found - first.begin())});
    }
    for (Node* child : node.children()) collect(*child);
}

}  // namespace mg::ludo
