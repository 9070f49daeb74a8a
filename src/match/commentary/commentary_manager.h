#pragma once
// The user's commentary language: kept in the preference "COMMENTARY_LANGUAGE" and
// announced on change. One sits in each scene that uses it (the menus with their
// settings screens and the match scene).

#include "match/commentary/commentary_types.h"
#include "platform/core/component.h"
#include "platform/core/static_event.h"

class StateController;

class CommentaryManager : public mq::Component {
public:
    static constexpr const char* kLanguagePreference = "COMMENTARY_LANGUAGE";

    /// The stored instance, else the one found in the scene (then stored); null without one.
    static CommentaryManager* Instance();
    static mq::StaticEvent<CommentryLanguage>& OnSetCommentaryLanguage();
    /// The language in the preference store (ENGLISH when absent).
    static CommentryLanguage storedLanguage();

    /// Sets the language, stores it and announces it.
    void SetCommentryLanguage(CommentryLanguage lang);

    // Older entry points that the match flow and the batting code still call; they say nothing.
    void CalculateAndShout(StateController&) {}
    void ShoutCommentry(CommenteryType) {}
    void ShoutSix(int /*totalSixes*/, float /*delayTime*/) {}
    void GuessTheShot(float /*forceMagnitude*/) {}
    void ShoutCommentryWithDelay(CommenteryType, float /*delayTime*/) {}

    void onCreate() override;
    void onDestroy() override;

    CommentryLanguage language = CommentryLanguage::ENGLISH;
};
