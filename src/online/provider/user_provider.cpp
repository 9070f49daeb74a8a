// The frame every endpoint shares, and the start-up and account endpoints with the
// login chain: config, account look-up, sign-up or login, the one-time upgrades, the
// advert record and the first post of the user.

#include "online/provider/user_provider.h"

#include "economy/model/currency_controller.h"
#include "foundation/application_config.h"
#include "foundation/config.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "foundation/json_parser.h"
#include "foundation/player_prefs_plus.h"
#include "foundation/player_save.h"
#include "foundation/time_synchronizer.h"
#include "online/http/rest_api_manager.h"
#include "online/model/account_models.h"
#include "online/provider/provider_calls.h"
#include "platform/core/log.h"
#include "platform/core/record_json.h"
#include "platform/device/games_service.h"
#include "platform/scene/assets.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/secrets.h"
#include "teams/model/squad_points_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace provider {

using detail::parsed;

namespace {

constexpr std::int64_t kNotFound = 404;
constexpr const char* kPasswordLostMessage = "@account_key_lost";
constexpr const char* kNotFoundMessage = "@account_not_found";
/// Card levels were once counted from 0 to this; the upgrade maps them onto each card's own top level.
constexpr float kOldTopLevel = 20;
constexpr float kLookUpProgressCorrection = 2;

// The whole 2xx range counts: 204 is a success, 304 is not.
bool isSuccess(std::int64_t status) { return status >= 200 && status < 300; }

/// The installation's password as the protected store keeps it, if it does.
std::optional<std::string> storedPassword() {
    auto stored = mq::Secrets::get(UserProvider::kPasswordKey);
    // An empty entry counts as no password, so callers need only test the optional.
    return stored && !stored->empty() ? stored : std::nullopt;
}

/// A new installation's password, stored first. Nothing when the protected store cannot keep it.
std::optional<std::string> newPassword() {
    std::string fresh = UserProvider::CreateHashPassword();
    // Storing comes before use, so that no account is signed up with a password that this
    // installation could not present at its next login.
    if (!mq::Secrets::put(UserProvider::kPasswordKey, fresh)) return std::nullopt;
    return fresh;
}

} // namespace

// The event is a static inside the function: all providers share one, it is created at the first
// call, and a subscriber needs no provider to reach it. The other events here are built the same
// way.
mq::StaticEvent<std::string>& UserProvider::OnConnectionErrorEvent() {
    static mq::StaticEvent<std::string> event;
    return event;
}

mq::StaticEvent<UserProvider::Unreachable>& UserProvider::OnAccountUnreachableEvent() {
    static mq::StaticEvent<Unreachable> event;
    return event;
}

std::string UserProvider::UnreachableMessage(Unreachable why) {
    return why == Unreachable::PasswordLost ? kPasswordLostMessage : kNotFoundMessage;
}

// For a lost password the player is replaced first; when that fails, the call returns false before
// DeletePlayer() has run. An account that was not found needs no new player, since no account on
// the backend holds its id.
bool UserProvider::StartAfresh(Unreachable why) {
    mq::log::warn("a fresh start in place of an account that cannot be opened");
    // The old account keeps its games-service id: a new account needs a new player.
    if (why == Unreachable::PasswordLost && !mq::GamesService::replacePlayer()) return false;
    return DeletePlayer();
}

void UserProvider::unreachable(Unreachable why) {
    // The static event has no owner check of its own, unlike report(), so a provider whose owner
    // is gone has to stop here.
    if (!handlersLive()) return;
    // The failure first, so that a caller that waits for the chain's end stops waiting; then why.
    report(APIRESPONSE::FAILURE);
    OnAccountUnreachableEvent().raise(why);
}

mq::StaticEvent<>& UserProvider::OnFirstFacebookLogin() {
    static mq::StaticEvent<> event;
    return event;
}

mq::StaticEvent<const model::User&, const model::User&>& UserProvider::OnCloudSaveConflictEvent() {
    static mq::StaticEvent<const model::User&, const model::User&> event;
    return event;
}

UserProvider::UserProvider(mq::Ref<http::RestApiManager> apiManager, mq::Ref<model::Container> container)
    : apiManager(std::move(apiManager)), container(std::move(container)) {}

void UserProvider::setOwner(const mq::Lifetime& owner) {
    owner_ = owner.life();
    // Tells a provider that was given no owner, whose handlers may run at any time, from one whose
    // owner has gone; the pointer alone is empty in both cases.
    hasOwner_ = true;
}

// True for a 4xx status that a repeat would meet again, such as 400 or 404. It is false for 408
// and 429, which can pass with time, for 5xx, and for the 0 that call() records when no reply
// came, so callers keep those items for another try.
bool UserProvider::refusedForGood(std::int64_t status) {
    constexpr std::int64_t kTimeOut = 408, kTooManyRequests = 429;
    return status >= 400 && status < 500 && status != kTimeOut && status != kTooManyRequests;
}

bool UserProvider::handlersLive() const {
    if (!hasOwner_) return true;
    auto life = owner_.lock();
    // The owner counts as gone when its life record has expired and also when the record is still
    // held but marked as not alive.
    return life && life->alive;
}

void UserProvider::CheckInternet() {
    if (!utils::GameUtils::isConnectedToInternet()) OnConnectionErrorEvent().raise(Constants::internetConnectionError);
}

void UserProvider::ServerError() {
    if (handlersLive()) OnConnectionErrorEvent().raise(Constants::serverConnectionError);
}

// An empty handler is allowed and simply gets no report; fetchFacebookAccount() relies on this
// when it passes nullptr.
void UserProvider::reportTo(const OnApiCallResponse& handler, APIRESPONSE code) const {
    if (handler && handlersLive()) handler(code);
}

void UserProvider::report(APIRESPONSE code) { reportTo(_onApicallResponseEvent, code); }

// The letters give the steps in their order: F reports the failure to the caller's handler, E
// raises the server error event. With E alone the handler hears nothing, so a caller that waits
// for a code must not use that form.
void UserProvider::fail(ErrorForm form) {
    switch (form) {
    case ErrorForm::F:
        report(APIRESPONSE::FAILURE);
        break;
    case ErrorForm::FE:
        report(APIRESPONSE::FAILURE);
        ServerError();
        break;
    case ErrorForm::EF:
        ServerError();
        report(APIRESPONSE::FAILURE);
        break;
    case ErrorForm::E:
        ServerError();
        break;
    }
}

// The one path to the backend for all endpoints here but the account look-up. A 2xx reply goes to
// handled; any other status, a transport error or a handled that returns false goes to failed,
// with failedStatus_ set first so that failed can read it. The verb is kept as a bare pointer
// until the reply, so it has to be a constant that outlives the request.
void UserProvider::call(const char* verb, const std::string& path, const std::string& body, ReplyHandler handled,
                        std::function<void()> failed, bool startUp) {
    // Here failed runs before call() returns, so a caller has to set its handlers before it posts.
    if (!apiManager) {
        mq::log::error("backend {} {}: no request sender", verb, path);
        failedStatus_ = 0;
        failed();
        return;
    }
    // The callbacks hold the provider, so it lives until the reply even if its creator lets go of
    // it. This needs a provider that is owned by a shared_ptr; on any other, shared_from_this()
    // throws.
    auto self = shared_from_this();
    http::ApiCallback callback;
    callback.onSuccess = [self, verb, path, handled, failed, startUp](const std::string& response, std::int64_t status,
                                                                      float progress) {
        if (!isSuccess(status)) {
            mq::log::warn("backend {} {}: status {}", verb, path, status);
            self->failedStatus_ = status;
            failed();
            return;
        }
        auto holder = self->container.get();
        // With the container gone there is nowhere to put the reply, and neither handled nor
        // failed runs.
        if (!holder) return;
        // Only start-up calls move the progress, and only on a 2xx status; it is added before the
        // reply is parsed.
        if (startUp) Constants::DOWNLOAD_PROGRESS_VALUE += progress;
        if (!handled(*holder, response)) {
            mq::log::warn("backend {} {}: the reply does not read", verb, path);
            // The status is a 2xx here, which refusedForGood() does not take as a refusal, so an
            // item whose reply does not read is kept and sent again later.
            self->failedStatus_ = status;
            failed();
        }
    };
    callback.onError = [self, verb, path, failed](const std::string& error, std::int64_t) {
        mq::log::warn("backend {} {}: {}", verb, path, error);
        // No status to go by: 0 marks a failure that may pass, as after a lost connection.
        self->failedStatus_ = 0;
        failed();
    };
    std::vector<std::pair<std::string, std::string>> headers;
    // Read now and not when the reply comes, so purchaseId has to be set before the endpoint is
    // called.
    if (!purchaseId.empty()) headers.emplace_back(http::RestApiManager::kPurchaseHeader, purchaseId);
    apiManager->send(verb, path, body, std::move(callback), std::move(headers));
}

// call() for endpoints that report through _onApicallResponseEvent. The code is reported after
// handled has stored the reply, so the listener finds the new data in the container; when handled
// returns false, the form decides who hears of the failure.
void UserProvider::request(const char* verb, const std::string& path, const std::string& body, APIRESPONSE code,
                           ErrorForm form, ReplyHandler handled) {
    auto self = shared_from_this();
    call(
        verb, path, body,
        [self, code, handled = std::move(handled)](model::Container& holder, const std::string& text) {
            if (!handled(holder, text)) return false;
            self->report(code);
            return true;
        },
        [self, form] { self->fail(form); });
}

std::string UserProvider::percentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The loop takes bytes as unsigned: a signed char above 127 would be negative, which isalnum()
    // does not accept and which would index before kHex. A space (0x20) becomes %20, and a slash
    // becomes %2F, so an id stays one segment of the path.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string UserProvider::CreateHashUser() {
    return utils::GameUtils::generateRandomString(kIdentityMinLength, kIdentityMaxLength);
}

std::string UserProvider::CreateHashPassword() {
    return utils::GameUtils::generateRandomString(kIdentityMinLength, kIdentityMaxLength);
}

/// The record as a request body; the password goes only with the sign-up and the login.
std::string UserProvider::userBody(const model::User& user) const {
    model::User sent = user;
    sent.password.reset();
    return detail::body(sent);
}

void UserProvider::UpdateCards() {
    auto holder = container.get();
    if (!holder) return;
    // A catalogue that loads is installed in the holder; when none loads, the holder updates its
    // cards with what it already has.
    if (auto catalogue = model::Container::loadCatalogue(mq::Assets::shared().root()))
        holder->installCatalogue(std::move(catalogue));
    else
        holder->UpdateCards();
}

// Without a controller the event is raised directly, so the listeners hear of the change either
// way.
void UserProvider::currencyChanged(model::Container& holder) const {
    if (holder.currencyController)
        holder.currencyController->TriggerCurrencyUpdateEvent();
    else
        CurrencyController::OnCurrencyUpdateEvent().raise();
}

// The amount may be negative. Without a controller the total stops at 0: 30 coins and an amount of
// -50 leave 0, not -20. With neither controller nor user the amount is dropped. addCash() and
// addExperience() follow the same pattern.
void UserProvider::addCoins(model::Container& holder, int amount) const {
    if (holder.currencyController) {
        holder.currencyController->AddCoins(amount);
    } else if (holder.user) {
        holder.user->coins = std::max(0, holder.user->coins + amount);
        CurrencyController::OnCurrencyUpdateEvent().raise();
    }
}

void UserProvider::addCash(model::Container& holder, int amount) const {
    if (holder.currencyController) {
        holder.currencyController->AddCash(amount);
    } else if (holder.user) {
        holder.user->cash = std::max(0, holder.user->cash + amount);
        CurrencyController::OnCurrencyUpdateEvent().raise();
    }
}

void UserProvider::addExperience(model::Container& holder, int amount) const {
    if (holder.currencyController) {
        holder.currencyController->AddXP(amount);
    } else if (holder.user) {
        holder.user->experience = std::max(0, holder.user->experience + amount);
        CurrencyController::OnCurrencyUpdateEvent().raise();
    }
}

// The login chain.

void UserProvider::GetConfig() {
    // First link of the login chain. Each link starts the next from its own reply: config, account
    // look-up, sign-up for a new account, login, the upgrades that are due, the advert record and,
    // once per installation, the post of the user. A link that fails reports the failure and
    // starts nothing further.
    auto self = shared_from_this();
    call(
        Constants::MethodType::GET, Config::CONFIG, "",
        parsed<model::ApplicationConfig>([self](model::Container& holder, model::ApplicationConfig&& config) {
            // Stored before onConfig() runs, so that the update and maintenance handlers can
            // already read it.
            holder.appConfig = std::make_shared<model::ApplicationConfig>(std::move(config));
            self->onConfig(*holder.appConfig);
        }),
        [self] { self->fail(ErrorForm::F); }, true);
}

void UserProvider::onConfig(const model::ApplicationConfig& config) {
    const auto app = config.appConfig.value_or(model::ApplicationConfig::AppConfig{});
    // The version is tested before maintenance, so an outdated build is told to update even while
    // maintenance is on. A version equal to the minimum passes. Either gate ends the chain without
    // a report through _onApicallResponseEvent; its own handler is the only signal.
    if (utils::GameUtils::GetAndroidBundleVersionCode() < app.minAndstableVersion) {
        if (onForceUpdate && handlersLive()) onForceUpdate();
        return;
    }
    if (app.maintenancemode) {
        if (onMaintenanceMode && handlersLive()) onMaintenanceMode();
        return;
    }
    if (auto* clock = TimeSynchronizer::Instance()) clock->FakeOnTimeStampApiResponse();
    if (auto holder = container.get()) fetchGooglePlayAccount(holder->googleid);
}

// Sends on its own and not through call(), because a 404 is an answer here: it means a new player,
// while call() would treat it as a failure. Every status therefore goes to onLookUp(), which sorts
// them.
void UserProvider::fetchGooglePlayAccount(const std::string& gid) {
    if (!apiManager) {
        fail(ErrorForm::EF);
        return;
    }
    auto self = shared_from_this();
    const std::string path = Config::USER_GOOGLEPLAY + percentEncode(gid);
    http::ApiCallback callback;
    callback.onSuccess = [self, gid](const std::string& response, std::int64_t status, float progress) {
        // onLookUp() uses the holder without a test of its own, so this check has to stay in front
        // of it.
        if (!self->container) return;
        Constants::DOWNLOAD_PROGRESS_VALUE += progress;
        self->onLookUp(gid, status, response);
    };
    callback.onError = [self, path](const std::string& error, std::int64_t) {
        mq::log::warn("backend GET {}: {}", path, error);
        self->fail(ErrorForm::EF);
    };
    apiManager->send(Constants::MethodType::GET, path, "", std::move(callback));
}

/// Not found: a new account is signed up. Found: the account's ids and name, to which
/// the login adds the password. The looked-up record never becomes the user.
void UserProvider::onLookUp(const std::string& gid, std::int64_t status, const std::string& body) {
    auto holder = container.get();
    // Only 404 and 2xx go on. Any other status says nothing about whether the account exists, and
    // signing up on it could create a second account.
    if (status != kNotFound && !isSuccess(status)) {
        mq::log::warn("backend account look-up: status {}", status);
        fail(ErrorForm::EF);
        return;
    }
    std::optional<model::User> account;
    if (status == kNotFound) {
        // This player signed up here before: the backend lost the account, and a new one
        // would silently take its place.
        if (auto saved = LoadPlayer(); saved && textOr(saved->gid) == gid && !textOr(saved->id).empty()) {
            mq::log::error("the account of {} that signed up here is not on the backend", gid);
            unreachable(Unreachable::NotFound);
            return;
        }
        account.emplace();
        account->gid = gid;
        account->username = holder->username;
        account->hashid = CreateHashUser();
        // Goes out with the sign-up. An account whose login reply has this unset is sent through
        // upgradeExistingUserDeck().
        account->isdeckupgraded = true;
    } else {
        account = parser::JsonParser::parseJsonToModel<model::User>(body);
        if (!account) {
            mq::log::warn("backend account look-up: the reply does not read");
            fail(ErrorForm::EF);
            return;
        }
    }
    // Four cases follow. A stored password is used for a found account and also for a new one.
    // Without one, a found account is unreachable, and only a new account gets a fresh password.
    auto password = storedPassword();
    if (!password && status != kNotFound) {
        // The account's password went with a damaged protected store: no login can open it, and
        // a new password would only be refused.
        mq::log::error("the account of {} exists, but this installation's password is lost", gid);
        unreachable(Unreachable::PasswordLost);
        return;
    }
    // With no password at this point the status is 404, since a found account without one has
    // returned above.
    if (!password) password = newPassword();
    if (!password) {
        mq::log::error("the password cannot be kept in the protected store");
        fail(ErrorForm::EF);
        return;
    }
    account->password = *password;
    if (status == kNotFound) {
        Constants::DOWNLOAD_PROGRESS_VALUE -= kLookUpProgressCorrection;
        Constants::NO_OF_API_CALLS = 2;
        Signup(std::move(*account));
    } else {
        Constants::NO_OF_API_CALLS = 3;
        Authenticate(std::move(*account));
    }
}

void UserProvider::Signup(model::User user) {
    auto self = shared_from_this();
    // Shared with the reply handler, which completes the very record that was sent: the name, gid,
    // hashid and password stay from the request, and the reply adds what the backend assigned.
    auto signedUp = std::make_shared<model::User>(std::move(user));
    call(
        Constants::MethodType::POST, Config::USER_SIGNUP, detail::body(*signedUp),
        parsed<model::SignUpResponse>([self, signedUp](model::Container& holder, model::SignUpResponse&& reply) {
            signedUp->id = reply.id;
            signedUp->deck = reply.deck;
            signedUp->inventorycount = reply.inventorycount;
            signedUp->inventory = reply.inventory;
            signedUp->level = reply.level;
            signedUp->superbat = reply.superbat;
            // The card lists are built at the login, once the catalogue is loaded.
            holder.user = std::make_shared<model::User>(*signedUp);
            // Saved before the login, so that if the login fails the next start still has the id,
            // by which onLookUp() knows that this player signed up here.
            SavePlayer(*signedUp);
            self->Authenticate(*signedUp);
        }),
        [self] { self->fail(ErrorForm::F); }, true);
}

void UserProvider::Authenticate(model::User user) {
    auto self = shared_from_this();
    call(
        Constants::MethodType::PUT, Config::USER_LOGIN, detail::body(user),
        parsed<model::User>([self](model::Container& holder, model::User&& reply) {
            // The login's reply replaces the whole user, including the one that the sign-up put
            // there.
            holder.user = std::make_shared<model::User>(std::move(reply));
            // Has to come before afterLogin(): the card upgrade reads its levels from the live
            // card lists that are built here.
            self->UpdateCards();
            self->afterLogin(holder);
        }),
        [self] { self->fail(ErrorForm::F); }, true);
}

void UserProvider::afterLogin(model::Container& holder) {
    // A reference into the holder's user, whose record later replies replace. The three steps take
    // their user by value, so none of them depends on it after the call.
    const model::User& user = *holder.user;
    if (!user.iscardvaluesupgraded)
        upgradeExistingCardValues(user);
    else if (user.isdeckupgraded)
        getAdData(user);
    else
        upgradeExistingUserDeck(user);
}

// Reads each level from the live card and writes it to the record that is sent. A card with top
// level 10 and old level 15 gets 10 / 20 * 15 = 7.5, rounded up to 8; old level 20 gives 10, and 0
// stays 0. Rounding up keeps a card that had a level above 0 from falling to 0.
void UserProvider::rescaleCardLevels(model::User& user) const {
    auto rescale = [](List<model::Deck>& wire, const std::vector<model::CardRef>& live) {
        if (!wire) return;
        // Records and live cards are paired by position, so both lists must be in the same order;
        // entries beyond the shorter list keep their level.
        for (std::size_t i = 0; i < wire->size() && i < live.size(); ++i) {
            const float top = static_cast<float>(live[i]->maxupgradelevel);
            const float scaled = top / kOldTopLevel * static_cast<float>(live[i]->level);
            (*wire)[i].level = static_cast<int>(std::ceil(scaled));
        }
    };
    rescale(user.deck, user.userDeck);
    rescale(user.inventory, user.userInventory);
}

void UserProvider::upgradeExistingCardValues(model::User user) {
    // Works on this call's own copy; the holder's user changes only when the reply arrives.
    rescaleCardLevels(user);
    auto self = shared_from_this();
    call(Constants::MethodType::POST, Config::UPGRADEEXISTINGCARD, userBody(user),
         parsed<model::User>([self](model::Container& holder, model::User&& reply) {
             holder.setUser(std::make_shared<model::User>(std::move(reply)));
             self->UpdateCards();
             // The flag is read from the reply and not from the user that was sent, so the backend
             // decides whether the deck step is still due.
             if (holder.user->isdeckupgraded)
                 self->getAdData(*holder.user);
             else
                 self->upgradeExistingUserDeck(*holder.user);
         }),
         [self] { self->fail(ErrorForm::F); });
}

// The last upgrade. Its reply leads straight to getAdData() without another look at the flag, so a
// reply that still has it unset cannot start the step over.
void UserProvider::upgradeExistingUserDeck(model::User user) {
    auto self = shared_from_this();
    call(Constants::MethodType::POST, Config::UPGRADEEXISTINGDECK, userBody(user),
         parsed<model::User>([self](model::Container& holder, model::User&& reply) {
             holder.setUser(std::make_shared<model::User>(std::move(reply)));
             self->getAdData(*holder.user);
         }),
         [self] { self->fail(ErrorForm::F); });
}

/// The first post of an installation sends the user as the data holder has it then,
/// with the squad points just computed.
void UserProvider::getAdData(model::User user) {
    auto self = shared_from_this();
    call(
        Constants::MethodType::GET, Config::GETADDATA + percentEncode(textOr(user.id)), "",
        parsed<model::ApplicationConfig::AdServer>(
            [self](model::Container& holder, model::ApplicationConfig::AdServer&& adverts) {
                holder.adServer = std::make_shared<model::ApplicationConfig::AdServer>(std::move(adverts));
                // Raised before the post below, which sends the holder's user and so carries the
                // points that the listeners have set.
                SquadPointAction::actionSquadPoint().raise();
                // The mark is 0 until a post of the user has succeeded, so a failed first post is
                // tried again at the next login.
                if (PlayerPrefsPlus::GetInt(Constants::EXISTING_USER_FIRSTTIME_SQUAD_CALCULATION, 0) == 0) {
                    Constants::DOWNLOAD_PROGRESS_VALUE -= 1;
                    // On this branch the chain ends with the post's own outcome, so the caller
                    // gets one report, either from here or from the branch below.
                    self->postUserData(*holder.user, [self](APIRESPONSE code) { self->report(code); });
                } else {
                    self->report(APIRESPONSE::SUCCESS);
                }
            }),
        [self] { self->fail(ErrorForm::F); }, true);
}

void UserProvider::postUserData(model::User user, OnApiCallResponse apiResponse_) {
    // The save is written first, so the device keeps this state even when the post fails.
    SavePlayer(user);
    auto self = shared_from_this();
    // One handler shared by the success and the failure callback, of which one runs.
    auto handler = std::make_shared<OnApiCallResponse>(std::move(apiResponse_));
    call(
        Constants::MethodType::POST, Config::USER_UPDATE, userBody(user),
        [self, handler](model::Container&, const std::string&) {
            PlayerPrefsPlus::StoreData(Constants::EXISTING_USER_FIRSTTIME_SQUAD_CALCULATION, 1);
            Constants::DOWNLOAD_PROGRESS_VALUE -= 1;
            self->reportTo(*handler, APIRESPONSE::SUCCESS);
            return true;
        },
        [self, handler] {
            // The outcome goes to the handler that was passed in and not to
            // _onApicallResponseEvent, which is why fail() is not used here.
            self->reportTo(*handler, APIRESPONSE::FAILURE);
            self->ServerError();
        });
}

void UserProvider::postUserData(OnApiCallResponse response) {
    auto holder = container.get();
    if (!holder || !holder->user) {
        // Without a user the handler gets its failure within this call, and no server error is
        // raised, since nothing was sent.
        reportTo(response, APIRESPONSE::FAILURE);
        return;
    }
    postUserData(*holder->user, std::move(response));
}

void UserProvider::getCurrentServerTimeStamp() {
    auto self = shared_from_this();
    call(
        Constants::MethodType::GET, Config::CURRENT_TIMESTAMP, "",
        [self](model::Container& holder, const std::string& body) {
            char* end = nullptr;
            const double seconds = std::strtod(body.c_str(), &end);
            // strtod() leaves end at the start when it finds no number, and that makes the call
            // fail. Text after a number is ignored: "12.5 s" reads as 12.5.
            if (end == body.c_str()) return false;
            holder.timeStamp = seconds;
            // Time requests report through an event of their own, so they do not set off the
            // handler of another call on the same provider.
            self->reportTo(self->_onApicallTimeStampResponseEvent, APIRESPONSE::CURRENTTIMESTAMPSUCCESS);
            return true;
        },
        [self] { self->reportTo(self->_onApicallTimeStampResponseEvent, APIRESPONSE::FAILURE); });
}

void UserProvider::getCurrentServerTimeStamp(OnApiCallResponse response) {
    // Replaces the handler of an earlier time request; if that one is still in flight, its reply
    // goes to the new handler as well.
    _onApicallTimeStampResponseEvent = std::move(response);
    getCurrentServerTimeStamp();
}

void UserProvider::fetchFacebookAccount(const std::string& fbid, model::User usermodel) {
    auto self = shared_from_this();
    auto local = std::make_shared<model::User>(std::move(usermodel));
    call(
        Constants::MethodType::GET, Config::USER_FB + percentEncode(fbid), "",
        [self, local, fbid = std::string(fbid)](model::Container& holder, const std::string& body) {
            // The identity is looked up once: its answer is remembered.
            PlayerPrefsPlus::StoreData(kSocialLookedUpKey, fbid);
            // The backend answers with the bare text null when no account holds this social id;
            // then the local user is the one that is kept and posted.
            if (body != "null") {
                // Another account holds the social id: the player chooses which save to keep.
                model::User cloud;
                // Raised only when the record reads and carries another id than the local user's.
                // The same id means it is the same account, and there is nothing to choose.
                if (mq::fromJsonText(body, cloud) && cloud.id && textOr(cloud.id) != textOr(local->id))
                    OnCloudSaveConflictEvent().raise(*local, cloud);
                return true;
            }
            if (PlayerPrefsPlus::GetInt(kFirstFacebookLoginKey, 0) == 1) OnFirstFacebookLogin().raise();
            SavePlayer(*local);
            // No handler is needed for the link's post, but a failure still raises the server
            // error.
            self->postUserData(*local, nullptr);
            holder.setUser(std::make_shared<model::User>(*local));
            self->currencyChanged(holder);
            return true;
        },
        [self] { self->fail(ErrorForm::E); });
}

void UserProvider::deleteUser(const std::string& userId) {
    // A success is only logged: the local save and the holder's user are left as they are, and no
    // code is reported.
    auto self = shared_from_this();
    call(
        Constants::MethodType::PUT, Config::USER_DELETE + percentEncode(userId), "",
        [](model::Container&, const std::string&) {
            mq::log::info("user Deleted");
            return true;
        },
        [self] { self->fail(ErrorForm::E); });
}

void UserProvider::getPlayerStats() {
    auto self = shared_from_this();
    call(
        Constants::MethodType::GET, Config::STATS, "",
        [](model::Container&, const std::string& body) {
            const auto file = mq::DataFolder::file(Constants::PLAYER_STATS_FILEPATH);
            // A file that cannot be written is logged, and the call still counts as answered:
            // returning false would raise a server error for a fault of the device.
            if (file.empty() || !parser::FileWriter::writeToFile(body, file))
                mq::log::error("the player statistics could not be written");
            return true;
        },
        [self] { self->fail(ErrorForm::E); });
}

} // namespace provider
