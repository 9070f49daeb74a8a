#pragma once
// What a screen touches on the menu scene's top and bottom bar when it opens. The bar
// itself belongs to the menus; it derives from this and the scene's holder points at it.

#include "platform/core/component.h"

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

    /// Writes the tab name, the section name and currentUIName into the inner tab's texts.
    virtual void updateInnerTab() = 0;

    void describe(mq::Fields& f) override;
};
