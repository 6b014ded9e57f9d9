#pragma once

namespace Mooncap::Services {

// Names of the progression events the game sends. Names that end in "_" + word are suffixes: the caller puts
// a character's, link's or game's name in front (CHARACTER_SELECTED after "Pipkin" gives "Pipkin_Selected").
class AnalyticsHelper {
public:
    AnalyticsHelper() = delete;

    static constexpr const char* MAINMENU_OPENED = "MainMenu_Opened";
    static constexpr const char* CHARACTER_SELECTED = "_Selected";
    static constexpr const char* PARENTMENU_OPENED = "Parent_Section_Opened";
    static constexpr const char* RATE_US_CLICKED = "Rate_Us_clicked";
    static constexpr const char* ABOUTUS_OPENED = "About_Us_Opened";
    static constexpr const char* BUTTON_CLICKED = "_Clicked";
    static constexpr const char* SHARE_APP_CLICKED = "App_Shared_clicked";

    static constexpr const char* DRESSUP_SCENE_ENTERED = "DressUp_Scene_Entered";
    static constexpr const char* DRESSUP_SCENE_EXITED = "DressUp_Scene_Exited";
    static constexpr const char* FACEPAINT_SCENE_ENTERED = "FacePaint_Scene_Entered";
    static constexpr const char* FACEPAINT_SCENE_EXITED = "FacePaint_Scene_Exited";
    static constexpr const char* COSTUME_REMOVED = "Costume_Removed";
    static constexpr const char* USED = "_Used";
    static constexpr const char* MASK_DELETED = "_Mask_Deleted";
};

} // namespace Mooncap::Services
