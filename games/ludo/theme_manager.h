#pragma once

#include <array>

#include "games/ludo/global_params.h"
#include "platform/ui/image.h"

namespace mg::ludo {

struct ThemeData {
    enum Role {
        backgroundColor,
        bgpanelColor,
        accentColor,
        accent2Color,
        accent3Color,
        outlineColor,
        bottombgColor,
        kRoles
    };

    std::string Name;
    std::array<Color, kRoles> colors;
};

// Colours the scene, and picks the game's icon. The scene is drawn in the first theme: every image that has one of that
// theme's colours follows the choice, the kit's included.
class ThemeManager : public Component {
public:
    ThemeManager(Node& root, GlobalParams& params);

    void changetheme(int val);  // one that does not exist gives the first
    Color color(ThemeData::Role role) const { return themeDatas[params.CurrentThemeNumbe].colors[role]; }
    void ChangeIcon();

private:
    struct Themed {
        Image* image;
        ThemeData::Role role;
    };

    void collect(Node& node);

    GlobalParams& params;
    std::vector<ThemeData> themeDatas;
    std::vector<Themed> themed_;
};

}  // namespace mg::ludo
