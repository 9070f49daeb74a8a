/*
 * Stores the user as JSON text in one save file, whose fixed name is shared by saving, loading and
 * deleting.
 */
#include "foundation/player_save.h"

#include "foundation/constants.h"
#include "foundation/json_parser.h"
#include "foundation/save_game_system.h"

bool SavePlayer(const model::User& user) {
    // Works on a copy, so the caller's user keeps its password for later requests.
    model::User saved = user;
    saved.password.reset();
    return SaveGameSystem::SaveGame(parser::JsonParser::convertModelToJson(saved), Constants::PLAYER);
}

std::optional<model::User> LoadPlayer() {
    auto text = SaveGameSystem::LoadText(Constants::PLAYER);
    if (!text) return std::nullopt;
    return parser::JsonParser::parseJsonToModel<model::User>(*text);
}

bool DeletePlayer() { return SaveGameSystem::DeleteSaveGame(Constants::PLAYER); }
