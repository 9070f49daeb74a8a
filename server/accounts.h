#pragma once
// Accounts on the backend: the stored user records, their passwords (kept only as
// salted hashes) and the tokens that a login hands out, which tie later requests to
// their user and outlive a restart (they are kept as hashes too).

#include "routes.h"

#include "foundation/user.h"

#include <string>

namespace server {

/// The user with this id; 404 when there is none.
model::User loadUser(Context& ctx, const std::string& id);
/// Writes the record back (the password never goes into it).
void saveUser(Context& ctx, const model::User& user);
/// The user a request acts for: 401 unless the request carries a token of that user.
model::User authorisedUser(Context& ctx, const Request& request, const std::string& userId);

/// A salted hash of the password (libsodium's interactive limits).
std::string hashPassword(const std::string& password);
bool passwordMatches(const std::string& hash, const std::string& password);
/// Makes a token for the user and keeps its hash; the user's expired tokens go.
std::string issueToken(Context& ctx, const std::string& userId);

/// Stores a user record that the client sends whole, as the user update and the custom
/// appearance do: balances, worn items and lists as sent (so a repeat credits nothing
/// twice), a member left out as stored, and what the server owns as stored. 401 unless
/// the request carries a token of the record's user; 400 for a member of a type its field
/// cannot hold, a text too long, a negative balance or an unknown card.
model::User applyUserUpdate(Context& ctx, const Request& request);

/// A user record as the backend sends it: the password left out, every list present.
std::string userJson(model::User user);

/// A new account's squad: a legal eleven in batting order (a keeper, five who bowl)
/// and a few reserves, all of the lowest tiers and at level 1.
void dealStarterCards(Context& ctx, model::User& user);

/// Refuses (400) a squad that holds a card twice across the eleven and the reserve, an
/// eleven that is not eleven cards obeying the composition rule, or a card whose level
/// is outside 1..its maximum.
void checkSquad(const Context& ctx, const model::User& user);

} // namespace server
