/*
 * Keeps one current manager in a shared slot and the chosen language in the preferences. Creation
 * claims the slot and loads the stored language. A change sets the field, then the store, then
 * raises the event, so listeners reading either one already find the new value.
 */
#include "match/commentary/commentary_manager.h"

#include "foundation/player_prefs_plus.h"
#include "platform/core/reset.h"
#include "platform/core/world.h"

namespace {
CommentaryManager*& instanceSlot() {
    static CommentaryManager* instance = nullptr;
    return instance;
}
[[maybe_unused]] const bool registered = mq::onProcessReset([] { instanceSlot() = nullptr; });
} // namespace

mq::StaticEvent<CommentryLanguage>& CommentaryManager::OnSetCommentaryLanguage() {
    static mq::StaticEvent<CommentryLanguage> event;
    return event;
}

CommentaryManager* CommentaryManager::Instance() {
    if (!instanceSlot() && mq::World::exists())
        instanceSlot() = mq::World::current().findComponent<CommentaryManager>();
    return instanceSlot();
}

CommentryLanguage CommentaryManager::storedLanguage() {
    return static_cast<CommentryLanguage>(PlayerPrefs::getInt(kLanguagePreference, 0));
}

void CommentaryManager::onCreate() {
    instanceSlot() = this;
    language = storedLanguage();
}

void CommentaryManager::onDestroy() {
    // Another manager may have claimed the slot since, so only its current holder empties it.
    if (instanceSlot() == this) instanceSlot() = nullptr;
}

void CommentaryManager::SetCommentryLanguage(CommentryLanguage lang) {
    language = lang;
    PlayerPrefs::setInt(kLanguagePreference, static_cast<int>(lang));
    OnSetCommentaryLanguage().raise(lang);
}
