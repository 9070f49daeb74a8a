/*
 * Runs the customisation screen's tabs, the player preview and the purchase of items. Tapping a
 * tab stores it in selType, and class buttons, purchases and analytics then read that field to
 * find the list they act on. A purchase moves through onBuyClickEvent, postPurchaseSave and
 * OnBuyApiResponse, which share the item in item_type and value and the price in paidIn_ and
 * paid_. pending_ records which request is under way, so that goOffline can tell whether to return
 * a price, keep bought items for later or just leave. Methods fetch the user afresh through user()
 * and do nothing when there is none.
 */
#include "teams/screens/customisation_screen.h"

#include "economy/advertising/advertising_manager.h"
#include "economy/model/currency_controller.h"
#include "economy/model/store_prices.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "foundation/game_utils.h"
#include "online/provider/user_provider.h"
#include "platform/animation/animator.h"
#include "platform/core/fields.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/device/analytics.h"
#include "platform/render/camera.h"
#include "platform/scene/assets.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"
#include "teams/model/pending_appearance.h"
#include "teams/screens/item_card.h"
#include "teams/screens/item_selection.h"
#include "teams/screens/preview_player.h"
#include "ui/framework/advert_reward.h"
#include "ui/framework/holder_container.h"
#include "ui/framework/menu_bar.h"
#include "ui/framework/reward_popup.h"
#include "ui/framework/shared_popups.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

namespace {

// Loops over the tabs cast 0 to 6 to CustomizationType. A kind numbered 7 or higher would get
// neither its holder in InitScreen nor its selection listener in onEnable.
constexpr int kTabs = 7;
// Button positions in ClassBtns double as item class numbers, so this also bounds which classes
// can be highlighted.
constexpr int kClasses = 3;
constexpr int kManageCardTab = 2;
/// The shortfall popup's advert button.
constexpr int kShortfallAdvert = 3;

// Gives the event text that the item's name is appended to. Null means the tab logs nothing on
// closing, which is the case for banner and kit bag.
const char* closeAnalytics(CustomizationType tab) {
    switch (tab) {
    case CustomizationType::JERSEY:
        return "Jersey Selected = ";
    case CustomizationType::LOGO:
        return "Logo Selected = ";
    case CustomizationType::BAT:
        return "bat Selected = ";
    case CustomizationType::BALL:
        return "Ball Selected = ";
    case CustomizationType::FLAG:
        return "Flag Selected = ";
    default:
        return nullptr;
    }
}

// Works as closeAnalytics does, but for an item just added to the user. The spellings differ
// between the two sets, so one cannot stand in for the other.
const char* purchaseAnalytics(CustomizationType tab) {
    switch (tab) {
    case CustomizationType::JERSEY:
        return "JerseyPurchased = ";
    case CustomizationType::LOGO:
        return "LogoPurchased = ";
    case CustomizationType::BAT:
        return "BatPurchased = ";
    case CustomizationType::BALL:
        return "BallPurchased = ";
    case CustomizationType::FLAG:
        return "FlagPurchased = ";
    default:
        return nullptr;
    }
}

/// The menu bar's name of the tab the player came from.
std::string tabName(UIScreenState root) {
    // States without a case, MAIN_MENU among them, come out as HOME. OpenAbstart passes MAIN_MENU
    // when there is no menu bar.
    switch (root) {
    case UIScreenState::PLAY:
        return "PLAY";
    case UIScreenState::MANAGE_CARD:
        return "MY SQUAD";
    case UIScreenState::SHOP:
        return "STORE";
    case UIScreenState::EXTRAS:
        return "EXTRAS";
    default:
        return "HOME";
    }
}

// Returns null when the field names no sprite, which lets the caller keep the sprite it already
// has.
std::shared_ptr<mq::Sprite> spriteOf(mq::Fields& f, std::string_view name) {
    const mq::SpriteAsset* sprite = nullptr;
    f(name, sprite);
    return sprite ? sprite->sprite : nullptr;
}

} // namespace

// The function-local static gives one event shared by all instances of the screen, built on the
// first call, so subscribers do not depend on the order in which globals are initialised.
UIScreenCharacterCustomization::onBuyUpdateDelegate& UIScreenCharacterCustomization::onBuyUpdateEvent() {
    static onBuyUpdateDelegate event;
    return event;
}

void UIScreenCharacterCustomization::describe(mq::Fields& f) {
    UIScreen::describe(f);
    // Headers arrive as two parallel lists and are joined by position. With three selected looks
    // and two unselected ones, the third header gets an empty NotSelected, which CbOnTapClicked
    // skips. An empty headerSelected leaves headerBtns as it was.
    std::vector<mq::Ref<mq::Object>> selected, notSelected;
    f("headerSelected", selected);
    f("headerNotSelected", notSelected);
    if (!selected.empty()) {
        headerBtns.clear();
        for (std::size_t i = 0; i < selected.size(); ++i)
            headerBtns.push_back({selected[i], i < notSelected.size() ? notSelected[i] : mq::Ref<mq::Object>{}});
    }
    MQ_FIELDS(f, ClassBtns, HeaderText, bodyContents);
    if (auto s = spriteOf(f, "selectedSprite")) selectedSprite = s;
    mq::readColor(f, "selColor", selColor);
    mq::readColor(f, "deselectColor", deselectColor);
    mq::readColor(f, "selTextColor", selTextColor);
    mq::readColor(f, "deselectTextColor", deselectTextColor);
    MQ_FIELDS(f, playerCustomizationHandler, previewImage, custBatSelection, custBallSelection, custSquadSelection,
              custKitSelection, custFlagSelection, custBannerSelection);
    f("CustomKitBagSelection", CustomKitBagSelection_);
    MQ_FIELDS(f, _PopupWagerRequirementTemplate, playerRotationSpeed);
    // These names are how described data reaches the handlers, so renaming one here must be
    // matched wherever the operation is referred to.
    f.operation("CbOnTapClicked", [this](int tab) { CbOnTapClicked(tab); });
    f.operation("CbOnClassTapClicked", [this](int itemClass) { CbOnClassTapClicked(itemClass); });
    f.operation("cbOnBackClicked", [this] { cbOnBackClicked(); });
}

// The pointer is borrowed from the container, which owns the user. Callers look it up again in
// each step instead of holding it across a request.
model::User* UIScreenCharacterCustomization::user() const {
    auto* holder = containerOf(_UiScreeenHolder);
    return holder && holder->user ? holder->user.get() : nullptr;
}

// The popup can be answered long after the request was made, so the offline answer tests the
// reference to the screen before using it.
ConnectionRetry UIScreenCharacterCustomization::retrying(std::function<void()> again) {
    mq::Ref<UIScreenCharacterCustomization> self(this);
    return ConnectionRetry{Constants::serverConnectionError, std::move(again), [self] {
                               if (self) self->goOffline();
                           }};
}

void UIScreenCharacterCustomization::postUser(BackendRequests::Reaction reaction) {
    // A failed post is sent again as the custom appearance, which carries the whole record too.
    mq::Ref<UIScreenCharacterCustomization> self(this);
    // A retry runs through postCustomAppearance, so its answer goes to OnApiResponse and no longer
    // to the reaction passed in here.
    requests_.postUserData(std::move(reaction), retrying([self] {
                               if (self) self->postCustomAppearance();
                           }));
}

// Any integer may be passed: a number that matches no case gives null, and a known tab also gives
// null while its reference is unset. Callers therefore test the result.
CustomItemSelection* UIScreenCharacterCustomization::selection(int tab) const {
    switch (static_cast<CustomizationType>(tab)) {
    case CustomizationType::JERSEY:
        return custKitSelection.get();
    case CustomizationType::LOGO:
        return custSquadSelection.get();
    case CustomizationType::BAT:
        return custBatSelection.get();
    case CustomizationType::BALL:
        return custBallSelection.get();
    case CustomizationType::FLAG:
        return custFlagSelection.get();
    case CustomizationType::BANNER:
        return custBannerSelection.get();
    case CustomizationType::KITBAG:
        return CustomKitBagSelection_.get();
    default:
        return nullptr;
    }
}

void UIScreenCharacterCustomization::InitScreen() {
    // The handler has to be found before the loop below, because the lists receive a copy of this
    // reference.
    if (!playerCustomizationHandler)
        playerCustomizationHandler = world().findComponent<PlayerCustomizationHandler>(true);
    for (int tab = 0; tab < kTabs; ++tab)
        if (auto* list = selection(tab)) {
            list->_UiScreeenHolder = _UiScreeenHolder;
            list->playerCustomHandler = playerCustomizationHandler;
        }
    if (previewImage && playerCustomizationHandler) previewImage->setTexture(playerCustomizationHandler->texture());
    // The kit bag list also gets a reference back to this screen, which the other lists are not
    // given here.
    if (CustomKitBagSelection_)
        CustomKitBagSelection_->_UIScreenCharacterCustomization = mq::Ref<UIScreenCharacterCustomization>(this);
}

void UIScreenCharacterCustomization::onStart() {
    UIScreen::onStart();
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) Updatecharacter();
}

void UIScreenCharacterCustomization::onEnable() {
    UIScreen::onEnable();
    if (playerCustomizationHandler) {
        // The preview camera runs just while the screen is in use: it is switched on here and off
        // again in both onDisable and CloseAbstart.
        if (auto* cam = playerCustomizationHandler->camera.get()) cam->object().setActive(true);
        if (previewImage) previewImage->setTexture(playerCustomizationHandler->texture());
        if (auto* animator = playerCustomizationHandler->batsmanBatsman.get())
            animator->play(PlayerCustomizationHandler::kIdleState);
    }
    for (int tab = 0; tab < kTabs; ++tab)
        if (auto* list = selection(tab)) {
            // The kind is captured by value, so each listener keeps the tab of its own iteration.
            // Capturing the loop variable by reference would leave it dangling.
            const auto kind = static_cast<CustomizationType>(tab);
            listen(list->OnSelect, [this, kind](int index, int itemClass) { OnItemSelection(kind, index, itemClass); });
        }
    if (auto* drag = previewImage ? previewImage->object().getComponent<mq::PointerEvents>() : nullptr) {
        auto at = [this](int phase) {
            return [this, phase](const mq::PointerEvent& e) {
                // The position must be stored before the call, since OnPlayerScreenDrag receives
                // the phase alone and reads the pointer from this field.
                pointer_ = e.position;
                OnPlayerScreenDrag(phase);
            };
        };
        listen(drag->down, at(0));
        listen(drag->drag, at(1));
        listen(drag->up, at(2));
    }
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) Updatecharacter();
    // The buy event is reached through a static accessor and carries no tab, so onBuyClickEvent
    // relies on selType for the kind of item.
    listen(CustomInfoPanel::buyButtonDelegate(),
           [this](int tr, int costType, int cost, int itemClass, int itemIndex, std::shared_ptr<mq::Sprite> sprite) {
               onBuyClickEvent(tr, costType, cost, itemClass, itemIndex, std::move(sprite));
           });
}

void UIScreenCharacterCustomization::onDisable() {
    if (playerCustomizationHandler)
        if (auto* cam = playerCustomizationHandler->camera.get()) cam->object().setActive(false);
    UIScreen::onDisable();
}

void UIScreenCharacterCustomization::OpenAbstart() {
    Open();
    if (_UiScreeenHolder) {
        auto& parameters = _UiScreeenHolder->analyticsDictionary;
        // The dictionary belongs to the holder and is reused, so entries left by an earlier event
        // are removed before this one is filled.
        parameters.clear();
        auto* bar = _UiScreeenHolder->MenuHUD.get();
        parameters["CustomizeClicked"] = tabName(bar ? bar->MainMenuScreenName : UIScreenState::MAIN_MENU);
        mq::Analytics::logEvent("CustomizeClicked", {parameters.begin(), parameters.end()});
    }
    // Opening online starts on the jersey tab whichever tab was shown last. In offline mode the
    // tab is left as it stands.
    if (!Constants::IS_OFFLINE_MODE_ACTIVATED) CbOnTapClicked(static_cast<int>(CustomizationType::JERSEY));
}

void UIScreenCharacterCustomization::CloseAbstart() {
    Close();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    // An event needs a stored customAppearance, which OnItemSelection fills when something is
    // worn, as well as a tab with an event text and a list to look the name up in.
    if (customAppearance)
        if (const char* event = closeAnalytics(static_cast<CustomizationType>(selType)))
            if (auto* list = selection(selType))
                mq::Analytics::logEvent(std::string(event) + list->getName(*customAppearance));
    if (playerCustomizationHandler)
        if (auto* cam = playerCustomizationHandler->camera.get()) cam->object().setActive(false);
}

void UIScreenCharacterCustomization::onBackPressed() {
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
    cbOnBackClicked();
}

// Returns to where the player came from: the manage card tab of the main menu if the bar names it,
// otherwise MY_SQUAD, which also serves when there is no menu bar.
void UIScreenCharacterCustomization::cbOnBackClicked() {
    auto* bar = _UiScreeenHolder ? _UiScreeenHolder->MenuHUD.get() : nullptr;
    if (bar && bar->MainMenuScreenName == UIScreenState::MANAGE_CARD)
        UiScreenHolder::MainMenuTransitionEvent.raise(kManageCardTab);
    else
        ChangeScreenWitoutLoading(UIScreenState::MY_SQUAD);
}

// Puts the worn bat and ball patterns on the preview player; the other kinds are not touched here.
// It needs both the user and the handler, and runs from onStart and onEnable when online.
void UIScreenCharacterCustomization::Updatecharacter() {
    model::User* u = user();
    auto* handler = playerCustomizationHandler.get();
    if (!u || !handler) return;
    const auto& c = customisationCatalogue();
    // Picks the premium or standard list of a catalogue entry. Any other class gives null, and the
    // matching pattern on the preview is then left alone. The cast gives the null the same pointer
    // type as the other returns, which the deduced return type requires.
    auto of = [](const auto& classes, int itemClass) -> const auto* {
        if (itemClass == static_cast<int>(ItemClass::PREMMIUM)) return &classes.premium;
        if (itemClass == static_cast<int>(ItemClass::STANDARD)) return &classes.standard;
        return static_cast<decltype(&classes.standard)>(nullptr);
    };
    if (const auto* bats = of(c.bats, u->bat_pattern_type)) handler->UpdateBatPattern(bats->GetTexture(u->bat_pattern));
    if (const auto* balls = of(c.balls, u->ball_pattern_type))
        handler->UpdateBallPattern(balls->GetBallTexture(u->ball_pattern));
}

void UIScreenCharacterCustomization::CbOnTapClicked(int tab) {
    // Must come first: CbOnClassTapClicked, called at the end, uses selType to find the list whose
    // body it switches.
    selType = tab;
    // The number of bodies drives the loop, and headers and texts are checked against their own
    // sizes, so shorter lists are tolerated. Headers beyond the last body are not updated.
    for (int i = 0; i < static_cast<int>(bodyContents.size()); ++i) {
        const bool on = i == tab;
        if (bodyContents[i]) bodyContents[i]->setActive(on);
        if (i < static_cast<int>(headerBtns.size())) {
            if (headerBtns[i].Selected) headerBtns[i].Selected->setActive(on);
            if (headerBtns[i].NotSelected) headerBtns[i].NotSelected->setActive(!on);
        }
        if (i < static_cast<int>(HeaderText.size()) && HeaderText[i])
            HeaderText[i]->color = on ? selTextColor : deselectTextColor;
    }
    const auto kind = static_cast<CustomizationType>(tab);
    // OnItemSelection writes no worn item for a kit bag, so there is no worn class to open on and
    // premium is used.
    if (kind == CustomizationType::KITBAG) {
        CbOnClassTapClicked(static_cast<int>(ItemClass::PREMMIUM));
    } else if (model::User* u = user()) {
        // The second part of the worn item is its class, so the tab opens on the class that holds
        // what the player wears.
        int itemClass = model::wornItem(*u, kind).second;
        // A banner opens on its worn class, standard when that is neither standard nor premium.
        if (kind == CustomizationType::BANNER && itemClass != static_cast<int>(ItemClass::PREMMIUM))
            itemClass = static_cast<int>(ItemClass::STANDARD);
        CbOnClassTapClicked(itemClass);
    }
}

// Highlights one class button and resets the others. For class 1, button 1 gets the selected
// sprite and colours while 0 and 2 get the plain look. A class without a button leaves them all
// plain, yet is still passed on to the list.
void UIScreenCharacterCustomization::CbOnClassTapClicked(int itemClass) {
    for (int i = 0; i < kClasses && i < static_cast<int>(ClassBtns.size()); ++i) {
        mq::Button* button = ClassBtns[i].get();
        if (!button) continue;
        const bool on = i == itemClass;
        if (auto* image = button->object().getComponent<mq::Image>()) {
            image->setOverrideSprite(on ? selectedSprite : nullptr);
            image->color = on ? selColor : deselectColor;
        }
        for (auto* text : button->object().getComponentsInChildren<mq::Text>(true))
            text->color = on ? selTextColor : deselectTextColor;
    }
    if (auto* list = selection(selType)) list->setClassBody(itemClass);
}

// Turns the player by the direction of the drag, not by its length. With speed 10 and a frame of
// 0.02 s, a move from x 100 to x 90 gives a direction.x of 1 and adds 0.2 degrees; a purely
// vertical move adds none. Phase 2 changes nothing.
void UIScreenCharacterCustomization::OnPlayerScreenDrag(int phase) {
    const mq::Vec2 pointer = pointer_;
    if (phase == 0) {
        initialPos = {pointer, 0};
    } else if (phase == 1) {
        dragPos = {pointer, 0};
        const mq::Vec3 delta = initialPos - dragPos;
        const float length = glm::length(delta);
        // The start point moves along before the early returns, so the next event measures from
        // here even when this one turned nothing.
        initialPos = dragPos;
        // A pointer that has not moved gives length 0, and the division below would produce
        // invalid angles.
        if (length <= 0) return;
        const mq::Vec3 direction = delta / length;
        mq::Object* table = playerCustomizationHandler ? playerCustomizationHandler->turntable() : nullptr;
        if (!table) return;
        const float degrees = playerRotationSpeed * direction.x * world().clock().deltaTime();
        mq::Vec3 euler = table->localEulerAngles();
        euler.y += degrees;
        table->setLocalEulerAngles(euler);
    }
}

// Writes the choice into the user record first and posts the record afterwards, so the item counts
// as worn on the device whatever the answer is. A kit bag changes no worn pair here, but the
// record is still posted.
void UIScreenCharacterCustomization::OnItemSelection(CustomizationType tab, int index, int itemClass) {
    model::User* u = user();
    if (!u) return;
    if (tab != CustomizationType::KITBAG) {
        auto [wornIndex, wornClass] = model::wornPair(*u, tab);
        if (wornIndex) {
            *wornIndex = index;
            *wornClass = itemClass;
        }
        // The pattern is stored class first and index second, the reverse of this method's
        // parameters.
        if (tab != CustomizationType::BANNER) customAppearance = model::CustomAppearancePattern{itemClass, index};
    }
    // Equip marks a request with no money or bought item behind it, so going offline from here
    // just clears the mark.
    pending_ = Pending::Equip;
    postUser([this](provider::APIRESPONSE code) { OnAdBuyResponse(static_cast<int>(code)); });
}

// Any answer other than a failure ends the request. After a failure the mark stays until a retry
// succeeds or the player goes offline.
void UIScreenCharacterCustomization::OnAdBuyResponse(int code) {
    if (static_cast<provider::APIRESPONSE>(code) != provider::APIRESPONSE::FAILURE) pending_ = Pending::Nothing;
}

void UIScreenCharacterCustomization::onBuyClickEvent(int trPoints, int costType, int cost, int itemClass, int itemIndex,
                                                     std::shared_ptr<mq::Sprite>) {
    model::User* u = user();
    auto* holder = containerOf(_UiScreeenHolder);
    if (!u || !holder) return;
    // Later steps run in callbacks and read the item from these two fields, so they are set before
    // anything is posted.
    item_type = itemClass;
    value = itemIndex;
    const auto cost_type = static_cast<CharCustomizationCost>(costType);
    // Tested before any price is taken. A shortfall ends the purchase here with nothing deducted
    // and nothing sent.
    if (auto lacks = model::purchaseShortfall(*u, trPoints, cost_type, cost)) {
        ShowPopupWagerRequirement(*lacks);
        return;
    }
    auto* currency = holder->currencyController.get();
    // The price goes through the currency controller when there is one and straight to the user's
    // balance otherwise. givePriceBack makes the same choice in reverse.
    if (cost_type == CharCustomizationCost::CASH) {
        if (currency)
            currency->deductCash(cost);
        else
            u->cash -= cost;
    } else if (cost_type == CharCustomizationCost::COIN) {
        if (currency)
            currency->DeductCoins(cost);
        else
            u->coins -= cost;
    } else {
        // Any other currency ends the purchase before paid_ is set and before a request is sent.
        return;
    }
    // Remembers exactly what was taken, so that a refusal or going offline can return the same
    // amount in the same currency.
    paidIn_ = cost_type;
    paid_ = cost;
    postPurchaseSave();
}

// Takes no price itself, which is what allows OnBuyApiResponse to call it again on a retry without
// charging the device's balance twice.
void UIScreenCharacterCustomization::postPurchaseSave() {
    pending_ = Pending::PurchaseSave;
    mq::Ref<UIScreenCharacterCustomization> self(this);
    // The record is sent with the item in its bought list, and the backend charges it there, once:
    // the item is added on the device when the backend has kept it.
    requests_.send(
        [self](provider::UserProvider& p) {
            if (!self) return;
            // The record is rebuilt from the current user each time the request is sent, and
            // withPurchase changes a copy of it, so the item stays out of the live user until
            // success.
            if (const model::User* u = self->user()) p.postCustomAppearance(self->withPurchase(*u));
        },
        [this](provider::APIRESPONSE code) { OnBuyApiResponse(static_cast<int>(code)); });
}

// The parameter is a copy, so the additions do not reach the caller's user. A kit bag that the
// catalogue does not know leaves the copy unchanged.
model::User UIScreenCharacterCustomization::withPurchase(model::User user) const {
    const auto tab = static_cast<CustomizationType>(selType);
    if (tab != CustomizationType::KITBAG) {
        model::addBought(user, tab, {item_type, value});
    } else if (const auto* bag = model::kitBag(customisationCatalogue(), item_type, value)) {
        model::recordKitBagPurchase(user, *bag);
    }
    return user;
}

void UIScreenCharacterCustomization::OnBuyApiResponse(int code) {
    const auto response = static_cast<provider::APIRESPONSE>(code);
    if (response == provider::APIRESPONSE::CUSTOMAPPEARANCE_SUCCESS) {
        // Cleared before anything else: from here the purchase stands, and a later goOffline must
        // find no price to return.
        paidIn_ = CharCustomizationCost::NONE;
        paid_ = 0;
        // The order matters. The item is added before the event, so listeners find it in the user,
        // and postCustomAppearance comes last because it reads the bought_ list filled here.
        addIntoInventory({item_type, value});
        onBuyUpdateEvent().raise(item_type, value);
        ShowPurchasePopup();
        postCustomAppearance();
    } else if (response == provider::APIRESPONSE::FAILURE) {
        const provider::UserProvider* sent = requests_.provider();
        if (sent && provider::UserProvider::refusedForGood(sent->failedStatus())) {
            // The backend's balance cannot pay for it: nothing was kept, and the price comes back.
            const bool cash = paidIn_ == CharCustomizationCost::CASH;
            pending_ = Pending::Nothing;
            // This resets paidIn_ to NONE, which is why the currency for the message was worked
            // out beforehand.
            givePriceBack();
            requests_.showConnectionPopup(ConnectionRetry::told(uiText(cash ? "short_of_cash" : "short_of_coins")));
            return;
        }
        // Other failures keep paid_ and pending_ as they are: a retry sends the save again, and
        // going offline returns the price.
        mq::Ref<UIScreenCharacterCustomization> self(this);
        requests_.showConnectionPopup(retrying([self] {
            if (self) self->postPurchaseSave();
        }));
    }
}

void UIScreenCharacterCustomization::addIntoInventory(const model::CustomAppearancePattern& pattern) {
    model::User* u = user();
    if (!u) return;
    const auto tab = static_cast<CustomizationType>(selType);
    // Starts a new list, so that items of an earlier purchase are not kept again along with this
    // one.
    bought_.clear();
    if (tab == CustomizationType::KITBAG) {
        // A kit bag is unpacked. The list updates the user, and bought_ gets one entry per item
        // held: a bag with a bat and a ball gives two entries, each with its own kind, class and
        // index.
        if (CustomKitBagSelection_) CustomKitBagSelection_->UpdatePurchaseInuserModel(pattern.type, pattern.value);
        if (const auto* bag = model::kitBag(customisationCatalogue(), pattern.type, pattern.value);
            bag && bag->_KitBagHolderContainerList)
            for (const auto& held : *bag->_KitBagHolderContainerList)
                bought_.push_back({held._CustomizationType, {static_cast<int>(held._ItemClass), held.index}});
    } else {
        model::addBought(*u, tab, pattern);
        bought_.push_back({tab, pattern});
        if (const char* event = purchaseAnalytics(tab))
            if (auto* list = selection(selType)) mq::Analytics::logEvent(std::string(event) + list->getName(pattern));
    }
    // The item is on the device from here on, also if the appearance post fails.
    if (_UiScreeenHolder) _UiScreeenHolder->SavePlayerData();
}

void UIScreenCharacterCustomization::ShowPurchasePopup() {
    if (!_UiScreeenHolder || !_UiScreeenHolder->_rewardPopup) return;
    _UiScreeenHolder->DeActivateLoadingSpinner();
    auto& popup = _UiScreeenHolder->openPopup<PopupReward>(*_UiScreeenHolder->_rewardPopup);
    // The callback uses a reference and tests it, since the popup may already be gone when its
    // result arrives.
    refPopUpReward = mq::Ref<PopupReward>(&popup);
    mq::Ref<PopupReward> ref(&popup);
    popup.SetResult([ref](int) {
        if (ref) ref->ClosePopupAbstarct();
    });
    auto* list = selection(selType);
    // getSprite takes the index first and the class second, unlike the patterns, which hold the
    // class first.
    customizationSprite = list ? list->getSprite(value, item_type) : nullptr;
    popup.SetText(uiText("purchase_added"), customizationSprite);
}

void UIScreenCharacterCustomization::postCustomAppearance() {
    if (!user()) return;
    // A filled bought_ means this post follows a purchase, so its items must survive a failure. An
    // empty one means a retried wearing of an item, with nothing to keep. The retry calls this
    // method again and works the mark out anew.
    pending_ = bought_.empty() ? Pending::Equip : Pending::Appearance;
    mq::Ref<UIScreenCharacterCustomization> self(this);
    requests_.send(
        [self](provider::UserProvider& p) {
            if (self)
                if (model::User* u = self->user()) p.postCustomAppearance(*u);
        },
        [this](provider::APIRESPONSE code) { OnApiResponse(static_cast<int>(code)); }, retrying([self] {
            if (self) self->postCustomAppearance();
        }));
}

// Success drops the list of bought items, as the backend now has them. Any other answer leaves it
// filled, so goOffline can still keep it for the next login.
void UIScreenCharacterCustomization::OnApiResponse(int code) {
    if (static_cast<provider::APIRESPONSE>(code) == provider::APIRESPONSE::CUSTOMAPPEARANCE_SUCCESS) {
        pending_ = Pending::Nothing;
        bought_.clear();
    }
}

void UIScreenCharacterCustomization::givePriceBack() {
    model::User* u = user();
    auto* holder = containerOf(_UiScreeenHolder);
    // With nothing paid there is nothing to return. As paid_ is zeroed below, a second call ends
    // here and cannot return the price twice.
    if (!u || paid_ <= 0) return;
    auto* currency = holder ? holder->currencyController.get() : nullptr;
    if (paidIn_ == CharCustomizationCost::CASH) {
        if (currency)
            currency->AddCash(paid_);
        else
            u->cash += paid_;
    } else if (paidIn_ == CharCustomizationCost::COIN) {
        if (currency)
            currency->AddCoins(paid_);
        else
            u->coins += paid_;
    }
    paid_ = 0;
    paidIn_ = CharCustomizationCost::NONE;
    // Saved at once, so the returned price is on the device before the player leaves the online
    // game.
    if (_UiScreeenHolder) _UiScreeenHolder->SavePlayerData();
}

// Settles the open request before leaving. If a price of 300 coins was taken and the save never
// succeeded, the 300 go back. If the save succeeded but the appearance post did not, the price
// stays spent and the items are kept instead.
void UIScreenCharacterCustomization::goOffline() {
    model::User* u = user();
    if (pending_ == Pending::PurchaseSave && u && paid_ > 0) {
        // The backend never took the price: it is given back.
        givePriceBack();
    } else if (pending_ == Pending::Appearance && !bought_.empty()) {
        // Paid and saved, but the backend does not list the item yet: it goes after the next login.
        model::keepPendingAppearance(bought_);
        bought_.clear();
    }
    // Reset after the branches above, which depend on it. The call below takes the action that
    // requests_ returns and runs it straight away.
    pending_ = Pending::Nothing;
    requests_.goOffline()();
}

void UIScreenCharacterCustomization::ShowPopupWagerRequirement(BuyType kind) {
    // Kept because the popup's answer and the end of the advert arrive later and need to know what
    // was lacking.
    _buy_type = kind;
    if (!_PopupWagerRequirementTemplate || !_UiScreeenHolder) return;
    auto& popup = _UiScreeenHolder->openPopup<PopupWagerRequirement>(*_PopupWagerRequirementTemplate);
    mPopupWagerRequirementRef = mq::Ref<PopupWagerRequirement>(&popup);
    mq::Ref<UIScreenCharacterCustomization> self(this);
    popup.SetResult([self](int result) {
        if (self) self->CbPopupWagerRequirementDelegate(result);
    });
    // Lacking TR offers just an OK button, while lacking coins or cash offers the advert with its
    // amount: 250 coins or 1 cash.
    switch (kind) {
    case BuyType::TR:
        popup.SetTitleText("@short_of_tr");
        popup.EnableButton(1, "@ok", true, true);
        popup.EnableButton(2, "", false, false);
        popup.EnableAdButton(false);
        break;
    case BuyType::COIN:
    case BuyType::CASH: {
        const bool cash = kind == BuyType::CASH;
        popup.SetTitleText(cash ? "@short_of_cash" : "@short_of_coins");
        popup.EnableButton(1, "", false, false);
        popup.EnableButton(2, "@shop", true, false);
        // SHOP shows but takes no tap: the game has no store screen to open.
        if (popup._Button_2) popup._Button_2->interactable = false;
        popup.EnableAdButton(true, cash, cash ? kAdvertCash : kAdvertCoins);
        break;
    }
    }
}

// Closes the popup before the answer is acted on, so it is gone when an advert starts. For coins
// and cash, answers other than the advert button just close it.
void UIScreenCharacterCustomization::CbPopupWagerRequirementDelegate(int result) {
    if (mPopupWagerRequirementRef) mPopupWagerRequirementRef->ClosePopupAbstarct();
    mPopupWagerRequirementRef = {};
    if (_buy_type == BuyType::TR) return;
    if (result == kShortfallAdvert) CbOnVideoAdShow();
}

// Does nothing unless a rewarded advert is ready. The number passed to the callback is ignored, as
// the reward follows from _buy_type.
void UIScreenCharacterCustomization::CbOnVideoAdShow() {
    auto* ads = AdvertisingManager::instance();
    if (!ads || !ads->IsRewardedVideoAdAvailable()) return;
    mq::Ref<UIScreenCharacterCustomization> self(this);
    ads->ShowRewardedVideoAD(Constants::PRIMARY_NETWORK_KWB_COIN_REWARD_ID, [self](int) {
        if (self) self->CbOnVideoAdFinished();
    });
}

void UIScreenCharacterCustomization::CbOnVideoAdFinished() {
    mq::Analytics::logEvent("ShopAdWatched");
    if (_buy_type == BuyType::TR) return;
    // The reason chooses the currency claimed, matching the shortfall last shown. The callback
    // raises the currency event so that its listeners can refresh.
    const auto reason =
        _buy_type == BuyType::CASH ? model::advert_reward::kShortageCash : model::advert_reward::kShortageCoins;
    ClaimAdvertReward(*this, requests_, reason, [] { CurrencyController::OnCurrencyUpdateEvent().raise(); });
}
