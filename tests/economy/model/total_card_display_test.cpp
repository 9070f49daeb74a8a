// The card holder grows by two panel widths and one panel height and holds two panels.
#include "economy/model/total_card_display.h"

#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

// Runs a display on a 400 by 100 holder against a temporary content root whose one layout is a 200
// by 300 slot. The template is looked up by its file name, so the root must be set first. After a
// frame, SetCardPanel lays out the panels and the holder must measure 400 + 2 * 200 = 800 by 100 +
// 300 = 400.
TEST(TotalCardDisplay, TwoPanelsWidenTheHolder) {
    mq::resetProcessState();
    mq::registerSceneModule();
    mq::registerUiModule();
    const fs::path root = fs::temp_directory_path() / ("mq_cards_" + std::to_string(::getpid()));
    fs::create_directories(root / "layouts");
    std::ofstream(root / "layouts/slot.xml") << R"(<object name="Slot" component="RectTransform" size="200 300"/>)";
    mq::Assets::shared().setRoot(root);
    {
        // The inner block destroys the world before the folder and the process state go.
        mq::World world;
        auto& holder = world.create("Holder");
        holder.addComponent<mq::RectTransform>().setSize({400, 100});
        auto& display = holder.addComponent<TotalCardDisplay>();
        display.cardPanel = &mq::Template::get("slot");
        EXPECT_EQ(display.numberOfPanel, 1u);
        world.frame(0.02f, false);
        display.SetCardPanel();
        EXPECT_EQ(display.numberOfPanel, 2u);
        EXPECT_EQ(holder.childCount(), 2);
        EXPECT_EQ(holder.getComponent<mq::RectTransform>()->size(), mq::Vec2(800, 400));
    }
    fs::remove_all(root);
    mq::resetProcessState();
}
