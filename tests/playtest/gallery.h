#pragma once
// `playtest gallery DIR [FILTER]`: pictures of every screen, popup, stadium, player,
// clip and cut-scene, filled with sample data. A page builds its picture in a scene
// of its own, the gallery draws it and the scene is unloaded again.

#include "platform/core/handle.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace mq {
class Canvas;
class World;
} // namespace mq

namespace playtest {

class Driver;

struct GalleryShot {
    Driver& driver;
    mq::World& world;
    /// Runs game time before the picture (animations, tweens, particles).
    std::function<void(double seconds)> wait;
    /// Draws the current frame into the page's file, or a numbered frame of a strip.
    std::function<bool(const std::string& suffix)> shoot;
};

struct GalleryPage {
    std::string folder; // screens, popups, stadiums, players, clips, cutscenes
    std::string name;
    std::function<void(GalleryShot&)> build;
};

/// Hides the running game's screens while a page of the 3D world is drawn, and shows them after.
class ScreensHidden {
public:
    explicit ScreensHidden(mq::World& world);
    ~ScreensHidden();
    ScreensHidden(const ScreensHidden&) = delete;
    ScreensHidden& operator=(const ScreensHidden&) = delete;

private:
    std::vector<mq::Ref<mq::Canvas>> hidden_;
};

/// Every page, in the order they are drawn.
std::vector<GalleryPage>& galleryPages();
/// Adds a page; returns true so that it can initialise a static.
bool addGalleryPage(GalleryPage page);

struct GalleryOptions {
    /// Pages whose "folder/name" contains one of these (all when empty).
    std::vector<std::string> filters;
    /// The language each page starts in (a page may switch for itself).
    std::string language = "en";
    /// Checks the texts of each picture (gallery_check.h) and fails on any problem.
    bool check = false;
    /// With check: also a Latin word that names no player, side or ground, in a language other
    /// than English, as text that no translation covers.
    bool english = false;
};

/// Draws the chosen pages; the exit code.
int runGallery(Driver& driver, const std::filesystem::path& out, const GalleryOptions& options);

} // namespace playtest
