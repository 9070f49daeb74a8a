/*
 * Reads the shipped statistics file when the screen starts and keeps the parsed figures in stats,
 * without writing them to the labels.
 */
#include "modes/extras/screens/idle_screens.h"

#include "foundation/constants.h"
#include "foundation/json_parser.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/scene/assets.h"
#include "platform/ui/text.h"

void UIScreenPlayerStats::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, matchPlayed, matchWon, sixes, fours);
}

void UIScreenPlayerStats::onStart() {
    UIScreen::onStart();
    parser::FileReader reader(mq::Assets::shared().root());
    if (auto text = reader.GetJsonFile(Constants::PLAYER_STATS_FILEPATH))
        stats = parser::JsonParser::parseJsonToModel<model::PlayerStats>(*text);
    // A file that gives no text ends here too, with stats still empty.
    if (!stats) mq::log::error("{} does not read as the player's statistics", Constants::PLAYER_STATS_FILEPATH);
}
