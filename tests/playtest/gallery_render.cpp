// Gallery pages of the renderer: a lit scene with a skinned, animated batsman, fielders,
// the crowd, a ball trail and sparks, by day and under lights.

#include "platform/render/render_showcase.h"
#include "playtest/gallery.h"

namespace playtest {

namespace {
void page(GalleryShot& shot, bool night) {
    ScreensHidden hidden(shot.world);
    showcase::build(shot.world, night);
    shot.wait(showcase::kContactSeconds + 0.07);
    shot.shoot("");
}

const bool day = addGalleryPage({"stadiums", "showcase_day", [](GalleryShot& s) { page(s, false); }});
const bool night = addGalleryPage({"stadiums", "showcase_night", [](GalleryShot& s) { page(s, true); }});
} // namespace

} // namespace playtest
