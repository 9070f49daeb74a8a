#pragma once
// The one writer of the "player" save: the signed-in user as JSON text, always
// without the password, which only ever travels inside requests to the backend.

#include "foundation/user.h"

#include <optional>

/// Saves the user under Constants::PLAYER, password left out.
bool SavePlayer(const model::User& user);
/// The saved user; nothing when there is no intact save.
std::optional<model::User> LoadPlayer();
/// Forgets the saved user; true also when there was none.
bool DeletePlayer();
