/*
 * Fills a popup with one row per leaderboard or achievement of the game's catalogue. Show drops
 * the rows of the view before, writes the heading and the player's name, then walks the chosen
 * half of the catalogue and hands each entry to addRow. The catalogue supplies ids, titles and
 * step counts, while scores and progress are asked of the games service on every Show, so a popup
 * left open does not follow later changes.
 */
#include "modes/extras/screens/games_service_views.h"

#include "online/social/games_service_catalogue.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/device/games_service.h"
#include "platform/scene/assets.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/text/number_format.h"
#include "platform/ui/text/translations.h"
#include "platform/ui/theme.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kUnlockedPercent = 100;

// Loaded from the asset root on the first call and kept until the program ends, so the root must
// be set before a view is first shown.
const model::GamesServiceCatalogue& catalogue() {
    static const model::GamesServiceCatalogue table = model::GamesServiceCatalogue::load(mq::Assets::shared().root());
    return table;
}

std::string translated(std::string_view key) { return mq::Translations::shared().get(key); }

/// An achievement as the service's view shows it: steps towards an incremental one, else locked
/// or unlocked; and whether it is unlocked.
std::pair<std::string, bool> progressOf(const model::GamesServiceEntry& a) {
    // A positive step count marks an incremental achievement. The count is capped at the total: 3
    // of 10 reads "3 / 10", while 12 of 10 becomes 10 and counts as unlocked.
    if (a.steps > 0) {
        const int done = std::min(mq::GamesService::achievementSteps(a.id), a.steps);
        if (done >= a.steps) return {translated("gs_unlocked"), true};
        return {std::to_string(done) + " / " + std::to_string(a.steps), false};
    }
    const double percent = mq::GamesService::achievementPercent(a.id);
    if (percent >= kUnlockedPercent) return {translated("gs_unlocked"), true};
    // Rounded down, so that 99.6 reads "99%" and not "100%" while the achievement is still locked.
    if (percent > 0) return {std::to_string(static_cast<int>(std::floor(percent))) + "%", false};
    return {translated("gs_locked"), false};
}
} // namespace

void PopupGamesServiceView::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, _Title, _PlayerText, _RowParent, _RowTemplate);
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupGamesServiceView::Show(View view) {
    mView = view;
    // The list of children is copied first, because destroying a row may change the list being
    // walked.
    if (_RowParent)
        for (mq::Object* row : std::vector<mq::Object*>(_RowParent->children())) row->destroy();
    const bool boards = view == View::LEADERBOARDS;
    if (_Title) _Title->setText(boards ? "@gs_leaderboards_title" : "@gs_achievements_title");
    if (_PlayerText)
        _PlayerText->setText(mq::formatText(translated(boards ? "gs_signed_in_as" : "gs_achievements_of"),
                                            mq::GamesService::playerName()));
    if (boards) {
        for (const auto& board : catalogue().leaderboards) {
            // The test is for a score being there, not for its value: a best of 0 still shows as
            // "0".
            const auto best = mq::GamesService::bestScore(board.id);
            addRow(board.title, best ? std::to_string(*best) : translated("gs_no_score"), false);
        }
        return;
    }
    for (const auto& achievement : catalogue().achievements) {
        const auto [progress, unlocked] = progressOf(achievement);
        addRow(achievement.title, progress, unlocked);
    }
}

void PopupGamesServiceView::addRow(const std::string& title, const std::string& value, bool good) {
    if (!_RowParent || !_RowTemplate) return;
    mq::Object& row = _RowTemplate->instantiate(_RowParent.get(), {{"style", "rowCompact"}});
    if (auto* label = row.find("Title") ? row.find("Title")->getComponent<mq::Text>() : nullptr) label->setText(title);
    if (auto* figure = row.find("Value") ? row.find("Value")->getComponent<mq::Text>() : nullptr) {
        figure->setText(value);
        figure->color = mq::palette::get(good ? "green" : "text2");
    }
}

// The popup does not close itself here: whoever set _Result decides. The back key arrives as
// button 0.
void PopupGamesServiceView::OnButtonClicked(int button) {
    if (_Result) _Result(button);
}
