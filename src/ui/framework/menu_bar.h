#pragma once
// What a screen touches on the menu scene's top and bottom bar when it opens. The bar
// itself belongs to the menus; it derives from this and the scene's holder points at it.

#include "platform/core/component.h"
#include "ui/framework/ui_screen_state.h"

#include <string>

class MenuBar : public mq::Component {
public:
    /// The bar of the five main tabs.
    mq::Ref<mq::Object> MainTabGameObject;
    /// The bar with the title of the current screen that is not a main tab.
    mq::Ref<mq::Object> InnerTabGameObject;
    /// The news ticker.
    mq::Ref<mq::Object> NewsPanel;
    /// The title shown in the inner tab.
    std::string currentUIName;
    /// The main tab whose screen is the root of the current screen (MAIN_MENU or PLAY).
    UIScreenState MainMenuScreenName = UIScreenState::MAIN_MENU;

    /// Switches to main tab n: 0 home, 1 play, 2 my squad, 3 store, 4 extras.
    virtual void onTabClick(int tab) = 0;

    /// Writes the tab name, the section name and currentUIName into the inner tab's texts.
    virtual void updateInnerTab() = 0;
    /// The selected main tab's title ("MY SQUAD"); it also makes that tab's screen MainMenuScreenName.
    virtual std::string getSelectedTabName() { return {}; }
    /// The section of the current tab that the inner tab names ("INVENTORY").
    virtual void setSelectedSectionName(const std::string& /*name*/) {}

    void describe(mq::Fields& f) override;
};
