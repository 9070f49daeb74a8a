/*
 * Makes the commentary and match sound components known to the shared component registry, each
 * under a text name. One call adds the audio source, the language manager, the two audio players,
 * the commentary triggers and the sound effect scripts. It creates no components itself, so it has
 * to run before content that uses these names is loaded.
 */
#include "match/commentary/commentary_module.h"

#include "match/commentary/commentary_manager.h"
#include "match/commentary/commentary_players.h"
#include "match/commentary/commentary_triggers.h"
#include "match/commentary/cutscene_commentary.h"
#include "match/commentary/match_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/component_registry.h"

void registerCommentaryModule() {
    auto& r = mq::ComponentRegistry::shared();
    // The voices and effects of the match are authored sources.
    r.add<mq::AudioSource>("AudioSource");
    // The text is the key content uses and is separate from the C++ type: renaming a class here
    // leaves content working only while its text stays the same.
    r.add<CommentaryManager>("CommentaryManager");
    r.add<Commentary_AudioPlayer>("Commentary_AudioPlayer");
    r.add<Commentary_Cutscene_AudioPlayer>("Commentary_Cutscene_AudioPlayer");
    r.add<Commentary_Bowled>("Commentary_Bowled");
    r.add<Commentary_Catch>("Commentary_Catch");
    r.add<Commentary_Challenge>("Commentary_Challenge");
    r.add<Commentary_Collect>("Commentary_Collect");
    r.add<Commentary_EdgeCollect>("Commentary_EdgeCollect");
    r.add<Commentary_Four>("Commentary_Four");
    r.add<Commentary_Six>("Commentary_Six");
    r.add<Commentary_Miss>("Commentary_Miss");
    r.add<Commentary_NoBall>("Commentary_NoBall");
    r.add<Commentary_RunOut>("Commentary_RunOut");
    r.add<Commentary_RunRate>("Commentary_RunRate");
    r.add<Commentary_Runs>("Commentary_Runs");
    r.add<Commentary_Runup>("Commentary_Runup");
    r.add<Commentary_Safe>("Commentary_Safe");
    r.add<Commentary_Wide>("Commentary_Wide");
    r.add<Commentary_SetField>("Commentary_SetField");
    r.add<Commentary_Cutscene>("Commentary_Cutscene");
    r.add<Commentary_TeamList>("Commentary_TeamList");
    r.add<Commentary_PitchView>("Commentary_PitchView");
    r.add<Commentary_Toss>("Commentary_Toss");
    r.add<SFX_InGame>("SFX_InGame");
    r.add<SFX_Other>("SFX_Other");
    r.add<ButtonSoundScript>("ButtonSoundScript");
}
