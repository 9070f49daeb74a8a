/*
 * Draws registered pages one after another into PNG files, each in a scene of its own while the
 * running game's objects are switched off. A page's build function sets up its scene and calls
 * back through the shot to run game time and take pictures, which are counted and, if asked,
 * checked for text problems. Afterwards the scene is unloaded and the game's objects come back on.
 * The driver must have launched, since the current world is used.
 */
#include "playtest/gallery.h"

#include "foundation/time_synchronizer.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text/translations.h"
#include "playtest/driver.h"
#include "playtest/gallery_check.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace playtest {

ScreensHidden::ScreensHidden(mq::World& world) {
    // Only canvases that were on are noted, so the destructor does not switch on one that was
    // already off.
    for (auto* canvas : mq::Canvas::all(world))
        if (canvas->enabled()) {
            canvas->setEnabled(false);
            hidden_.emplace_back(canvas);
        }
}

ScreensHidden::~ScreensHidden() {
    for (auto& c : hidden_)
        if (auto* canvas = c.get()) canvas->setEnabled(true);
}

std::vector<GalleryPage>& galleryPages() {
    // A static inside the function is built at the first call, so pages added by static
    // initialisers of other files find it ready in whatever order those run.
    static std::vector<GalleryPage> pages;
    return pages;
}

bool addGalleryPage(GalleryPage page) {
    galleryPages().push_back(std::move(page));
    return true;
}

int runGallery(Driver& driver, const std::filesystem::path& out, const GalleryOptions& options) {
    mq::World& world = mq::World::current();
    // The pages read the server's clock as a game that has heard from the backend has it: the
    // first launch waits at the choice of a language, before any request, so the clock is seeded
    // from the calendar that the game runs on.
    if (TimeSynchronizer* clock = TimeSynchronizer::Instance(); clock && !clock->IsValidTimeStampGet()) {
        clock->SetTimeStamp(std::floor(world.clock().calendar()));
        clock->FakeOnTimeStampApiResponse();
    }
    int written = 0, failed = 0, problems = 0;
    for (auto& page : galleryPages()) {
        std::string id = page.folder + "/" + page.name;
        // A filter matches any part of the id: both "batting" and "controls" choose
        // batting/controls.
        if (!options.filters.empty() &&
            std::none_of(options.filters.begin(), options.filters.end(),
                         [&](const std::string& f) { return id.find(f) != std::string::npos; }))
            continue;
        std::error_code ec;
        std::filesystem::create_directories(out / page.folder, ec);

        // The running game stays out of the picture while the page shows.
        std::vector<mq::Ref<mq::Object>> hidden;
        // Roots already inactive are left out, so they stay off afterwards; the page's scene is
        // created later and is not caught.
        for (mq::Scene* other : world.scenes())
            for (mq::Object* root : other->roots())
                if (root->activeSelf()) hidden.emplace_back(root);
        for (auto& root : hidden) root->setActive(false);
        mq::Scene* previous = world.activeScene();
        mq::Scene& scene = world.createScene("Gallery");
        world.setActiveScene(scene);
        mq::Translations::shared().setLanguage(options.language);
        GalleryShot shot{driver, world, [&](double s) { driver.wait(s); },
                         [&](const std::string& suffix) {
                             std::string file = (out / page.folder / (page.name + suffix + ".png")).string();
                             std::string error;
                             if (!driver.shot(file, error)) {
                                 mq::log::error("gallery: {}: {}", id, error);
                                 return false;
                             }
                             ++written;
                             if (options.check)
                                 for (const std::string& problem : checkShownTexts(options.english)) {
                                     mq::log::error("gallery check: {}{} [{}]: {}", id, suffix,
                                                    mq::Translations::shared().language(), problem);
                                     ++problems;
                                 }
                             return true;
                         }};
        try {
            page.build(shot);
        } catch (const std::exception& e) {
            // The page counts as failed, but the clean-up below still runs and the next page gets
            // its turn.
            mq::log::error("gallery: {}: {}", id, e.what());
            ++failed;
        }
        world.unloadScene(scene);
        if (previous && previous != &scene) world.setActiveScene(*previous);
        // A root destroyed while the page showed has an empty reference and is skipped.
        for (auto& root : hidden)
            if (root) root->setActive(true);
    }
    mq::Translations::shared().setLanguage(mq::Translations::kEnglish);
    mq::log::info("gallery: {} pictures in {}", written, out.string());
    if (options.check) mq::log::info("gallery check: {} problems of text", problems);
    // Zero needs at least one picture written, so filters that match no page give 1.
    return failed == 0 && problems == 0 && written > 0 ? 0 : 1;
}

} // namespace playtest
