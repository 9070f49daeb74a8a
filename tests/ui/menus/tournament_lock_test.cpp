// The lock of a paid tournament's tab: locked while the pack is not owned, open once it is, and
// inert on a tournament that is not paid; its press opens the pack's popup for its tournament.
#include "economy/screens/economy_module.h"
#include "economy/screens/store_offers.h"
#include "foundation/container.h"
#include "foundation/user.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"
#include "platform/scene/assets.h"
#include "platform/scene/scene_module.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/text_engine.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_system.h"
#include "ui/framework/framework_module.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/menus/menus_module.h"
#include "ui/menus/store_locks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds enough of the game to run a tournament tab's lock from its real template, then checks its
// state and its press. The constructor resets the process, registers the modules, loads content,
// and makes a canvas holding the screen holder and a select button, with a user who owns nothing
// yet. Tests call tab to create a lock, change what the user owns or press the lock, and read the
// result through locked or the list of open popups.
struct TournamentLock : ::testing::Test {
    mq::World world;
    // Declared after the world it refers to, as the tweens are, so both are destroyed before it.
    mq::UiSystem ui{world};
    mq::Tweens tweens{world};
    model::Container* container = nullptr;
    UiScreenHolder* holder = nullptr;
    mq::Button* select = nullptr;

    TournamentLock() {
        mq::resetProcessState();
        // The modules are registered after the reset and before tab instantiates a template that
        // relies on their components.
        mq::registerSceneModule();
        mq::registerUiModule();
        registerFrameworkModule();
        registerEconomyModule();
        registerMenusModule();
        const std::filesystem::path content = MQ_CONTENT_DIR;
        mq::Assets::shared().setRoot(content);
        mq::Translations::shared().load(content / "strings");
        mq::TextEngine::shared().loadFonts(content / "fonts" / "fonts.json");
        mq::theme::load(content / "theme" / "theme.xml");
        mq::Object& canvas = world.create("Canvas");
        canvas.addComponent<mq::Canvas>();
        container = &world.create("Lasting").addComponent<model::Container>();
        container->user = std::make_shared<model::User>();
        holder = &canvas.addComponent<UiScreenHolder>();
        holder->mContainer = mq::Ref<model::Container>(container);
        select = &world.create("Select", &canvas).addComponent<mq::Button>();
    }
    // The body runs before the members are destroyed, so process state is reset while the world
    // and its interface still exist.
    ~TournamentLock() override { mq::resetProcessState(); }

    // Creates a new lock under the holder on each call, with template arguments passed as text.
    // The select button is the fixture's own, so it must be assigned before InitMe sets the
    // starting state.
    TournamentPackSelectionHandler& tab(const std::string& type, bool premium) {
        auto& lock = mq::Template::get("menus/tournament_pack_lock")
                         .instantiate<TournamentPackSelectionHandler>(
                             &holder->object(), {{"type", type}, {"premium", premium ? "true" : "false"}});
        lock.btn_Select = mq::Ref<mq::Button>(select);
        lock.InitMe(*holder);
        return lock;
    }
    // Locked means all three at once: lock button shown, panel shown, select button hidden. A
    // false result proves just that one of them differs, which is why the paid test also checks
    // the select button after the purchase.
    bool locked(const TournamentPackSelectionHandler& lock) const {
        return lock.btn_Lock->object().activeSelf() && lock.unlockNowPanel->activeSelf() &&
               !select->object().activeSelf();
    }
};

} // namespace

TEST_F(TournamentLock, APaidTabIsLockedUntilItsPackIsOwned) {
    auto& psl = tab("PSL_2020", true);
    EXPECT_TRUE(locked(psl));
    // The entry must equal the tab's type. The test then asks the tab to check again instead of
    // expecting it to notice the change.
    container->user->tournamentiap = std::vector<std::string>{"PSL_2020"};
    psl.CheckIfTournamentIsPurchased();
    EXPECT_FALSE(locked(psl));
    EXPECT_TRUE(select->object().activeSelf());
}

TEST_F(TournamentLock, ATabThatIsNotPremiumLocksAtTheScreensOpeningUnlessOwned) {
    // The premium flag decides the state set while building; the later ownership check locks the
    // tab despite the flag being false.
    auto& asia = tab("ASIA_CUP_2020", false);
    EXPECT_FALSE(locked(asia)) << "as the tab is built";
    asia.CheckIfTournamentIsPurchased();
    EXPECT_TRUE(locked(asia)) << "as the screen opens, with nothing owned";
}

TEST_F(TournamentLock, TheLockOpensThePacksPopup) {
    auto& psl = tab("PSL_2020", true);
    psl.btn_Lock->click();
    // One frame is run after the click before the popups are counted.
    world.frame(1 / 60.f, false);
    ASSERT_EQ(Popup::openPopups().size(), 1u);
    // The handler must also keep a reference to the popup it opened, not merely cause one to
    // appear.
    EXPECT_TRUE(psl.refPopupAsiaCupPurchase2020);
}
