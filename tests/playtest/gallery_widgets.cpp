// Gallery pages of the interface toolkit: every widget of the theme on one screen.

#include "platform/core/world.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas.h"
#include "playtest/gallery.h"

namespace playtest {

namespace {
// The page is added by initialising this constant, as the program's statics are set up, so no
// other code has to call for it. The lambda itself runs later, when it is handed a shot.
const bool registered = addGalleryPage({"screens", "widgets", [](GalleryShot& shot) {
                                            mq::Object& canvas = shot.world.create("GalleryCanvas");
                                            canvas.addComponent<mq::Canvas>();
                                            mq::Template::get("widgets/gallery").instantiate(&canvas);
                                            // Half a second of the shot's time passes between
                                            // building the widgets and the picture, so they are
                                            // not caught in their first frame.
                                            shot.wait(0.5);
                                            shot.shoot("");
                                        }});
// A league slot's block done: its confetti mid-burst and falling.
const bool confetti = addGalleryPage({"screens", "league_slot_confetti", [](GalleryShot& shot) {
                                          mq::Object& canvas = shot.world.create("GalleryCanvas");
                                          canvas.addComponent<mq::Canvas>();
                                          mq::Template::get("modes/online/league_slot").instantiate(&canvas);
                                          mq::Template::get("widgets/confetti").instantiate(&canvas);
                                          // The waits add up: the burst is taken 0.35 s after the
                                          // confetti is made and the fall at 0.85 s, so changing
                                          // the first moves both pictures.
                                          shot.wait(0.35);
                                          shot.shoot("_burst");
                                          shot.wait(0.5);
                                          shot.shoot("_fall");
                                      }});
} // namespace

} // namespace playtest
