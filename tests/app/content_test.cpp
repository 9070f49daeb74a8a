// Every asset under content/ loads, and every layout and scene instantiates, with every
// module registered, so that a wrong name in any of them fails here with its file and line.

#include "platform/scene/assets.h"
#include "platform/scene/scene_loading.h"
#include "platform/scene/template.h"
#include "platform/ui/text/translations.h"
#include "started_game.h"
#include "tools/tools_module.h"
#include "ui/framework/custom_messages.h"

using namespace mq;

/// The game with the developers' tools beside it, whose scenes and layouts are content too.
struct Content : StartedGame {
    void SetUp() override {
        Game::addModule(tools::registerToolsModule);
        StartedGame::SetUp();
    }
};

TEST_F(Content, EveryAssetLayoutAndSceneLoads) {
    World& world = StartedGame::world();
    Object& holder = world.create("Holder");

    for (const auto& kind : Assets::shared().kinds())
        for (const auto& name : Assets::shared().list(kind)) {
            std::string problem;
            EXPECT_NE(Assets::shared().find(kind, name, &problem), nullptr) << problem;
        }

    for (const auto& name : Assets::shared().list("template")) {
        SCOPED_TRACE(name);
        try {
            Template::get(name).instantiate(&holder).destroy();
        } catch (const ContentError& e) { ADD_FAILURE() << e.what(); }
        world.frame(1 / 60.f, false);
    }
    for (const auto& name : Assets::shared().list("scene")) {
        SCOPED_TRACE(name);
        try {
            world.unloadScene(loadSceneNow(name, SceneLoadMode::Beside));
        } catch (const ContentError& e) { ADD_FAILURE() << e.what(); }
    }
}

// A confirmation shows a title, a question and two labelled answers in every language: each text of
// its table is a translation that each language has, never words that only English can show.
TEST_F(Content, EveryConfirmationHasItsTextsInEveryLanguage) {
    auto table = CustomMessageContainer::shipped();
    ASSERT_TRUE(table);
    Translations& tr = Translations::shared();
    for (auto where : {CustomPopupLocations::EXHIBITION_NEW_MATCH, CustomPopupLocations::COINS_2x}) {
        const MessageContainer m = table->GetMessage(where);
        SCOPED_TRACE(static_cast<int>(where));
        ASSERT_EQ(m.customPopupLocation, where);
        for (const std::string& text : {m.messageTitle, m.messageString, m.btnYesString, m.btnNoString}) {
            ASSERT_TRUE(text.size() > 1 && text[0] == '@') << '"' << text << "\" is not a translation";
            const std::string key = text.substr(1);
            tr.setLanguage(Translations::kEnglish);
            ASSERT_TRUE(tr.has(key)) << key;
            const std::string english = tr.get(key);
            for (const char* code : {"hi", "mr"}) {
                tr.setLanguage(code);
                EXPECT_NE(tr.get(key), english) << key << " in " << code;
            }
        }
    }
    tr.setLanguage(Translations::kEnglish);
}
