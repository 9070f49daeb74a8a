// Gallery page of the sound settings popup of the match screen, with the commentary in Hindi.

#include "match/commentary/commentary_manager.h"
#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"
#include "ui/menus/sound_settings.h"

namespace playtest {

namespace {

/// Long enough for the popup to scale in, in seconds.
constexpr double kSettleSeconds = 1;

const bool registered =
    addGalleryPage({"popups", "audio_setting", [](GalleryShot& shot) {
                        mq::Object& canvas = shot.world.create("GalleryCanvas");
                        canvas.addComponent<mq::Canvas>();
                        auto& manager = canvas.addComponent<CommentaryManager>();
                        const CommentryLanguage before = manager.language;
                        manager.SetCommentryLanguage(CommentryLanguage::HINDI);
                        auto& popup =
                            mq::Template::get("menus/audio_setting_popup").instantiate<PopupAudioSetting>(&canvas);
                        shot.wait(kSettleSeconds);
                        shot.shoot("");
                        manager.SetCommentryLanguage(before);
                        popup.object().destroy();
                    }});

} // namespace

} // namespace playtest
