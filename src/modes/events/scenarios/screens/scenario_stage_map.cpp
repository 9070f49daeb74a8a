// The stage map: the stages of an event as pages of shields joined by lines, paged with
// arrows, its stage reward popup, and the fetch of a pressed shield's challenge.

#include "economy/advertising/advertising_manager.h"
#include "foundation/constants.h"
#include "foundation/container.h"
#include "modes/events/scenarios/screens/scenario_screens.h"
#include "online/provider/user_provider.h"
#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/scene/template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/card_container.h"
#include "ui/framework/ui_screen_holder.h"
#include "ui/framework/ui_text.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Null assets give a null sprite, so a field left unassigned is handled here and callers needn't
// test it first.
std::shared_ptr<mq::Sprite> spriteOf(const mq::SpriteAsset* a) { return a ? a->sprite : nullptr; }

constexpr float kPageSeconds = 0.25f;

// Skips an unassigned label, so a layout that lacks one of the texts still works; show and rectOf
// below treat a missing object the same way.
void setText(const mq::Ref<mq::Text>& t, const std::string& value) {
    if (t) t->setText(value);
}
void show(const mq::Ref<mq::Object>& o, bool on) {
    if (o) o->setActive(on);
}
mq::RectTransform* rectOf(mq::Object* o) { return o ? o->getComponent<mq::RectTransform>() : nullptr; }

/// A page's name reads as its stage number.
bool pageIs(const mq::Object& page, int stage) { return page.name() == std::to_string(stage); }

} // namespace

// The shield.

void ScenarioStageShieldSlot::describe(mq::Fields& f) {
    mq::Component::describe(f);
    MQ_FIELDS(f, _LockObject_Parent, _ActiveObject_Parent, _CompletedObject_Parent, _GlowObejctParent,
              _ActiveSheildlStarList, _ActiveSheild_Leve_Text, _LockSheild_Leve_Text, _Active_Leve_Text,
              _ActiveStarSprite, _DeActiveStarSprite, _ShieldButton);
    f.operation("CbOnShieldTabClicked", [this] { CbOnShieldTabClicked(); });
}

// Copies the challenge into the slot, so a later press still has its data after the stage progress
// has been replaced. Pool objects are reused across stages, so every state object, label and star
// is set on each call and nothing is left over from the last use.
void ScenarioStageShieldSlot::SetMySlot(const model::UserProgressionChallenge& challenge, bool isCurrentActive,
                                        UiScreenScenario_Stages& screen) {
    _MyChalllenege = challenge;
    mUiScreenScenario_Stages = mq::Ref<UiScreenScenario_Stages>(&screen);
    // Being the active challenge wins over being cleared: a cleared challenge that is also the
    // current one shows as ACTIVE, not COMPLETED.
    _MyStatus = isCurrentActive                       ? SlotStatus::ACTIVE
                : challenge.isprimaryobjectivecleared ? SlotStatus::COMPLETED
                                                      : SlotStatus::LOCK;
    show(_ActiveObject_Parent, _MyStatus == SlotStatus::ACTIVE);
    show(_GlowObejctParent, _MyStatus == SlotStatus::ACTIVE);
    show(_CompletedObject_Parent, _MyStatus == SlotStatus::COMPLETED);
    show(_LockObject_Parent, _MyStatus == SlotStatus::LOCK);
    // Locked shields take no press, so OnShieldCliked is reached by the button only for active and
    // completed ones.
    if (_ShieldButton) _ShieldButton->interactable = _MyStatus != SlotStatus::LOCK;
    // The index counts from zero and the label from one: index 0 reads "1".
    const std::string number = std::to_string(challenge.index + 1);
    setText(_ActiveSheild_Leve_Text, number);
    setText(_LockSheild_Leve_Text, number);
    setText(_Active_Leve_Text, number);
    // Stars fill from the front of the list: with star at 2 and three images, images 0 and 1 get
    // the active sprite and image 2 the inactive one.
    for (int i = 0; i < static_cast<int>(_ActiveSheildlStarList.size()); ++i)
        if (_ActiveSheildlStarList[i])
            _ActiveSheildlStarList[i]->setSprite(i < challenge.star ? spriteOf(_ActiveStarSprite)
                                                                    : spriteOf(_DeActiveStarSprite));
}

void ScenarioStageShieldSlot::CbOnShieldTabClicked() {
    mq::log::error("CbOnShieldTabClicked");
    if (mUiScreenScenario_Stages) mUiScreenScenario_Stages->OnShieldCliked(*this);
}

// The screen.

void UiScreenScenario_Stages::describe(mq::Fields& f) {
    UIScreen::describe(f);
    MQ_FIELDS(f, _NormalShieldSize, _BigShieldSize, _StageParent, _PrevStageArrowParent, _NextStageArrowParent,
              _PrevStageArrowText, _NextStageArrowText, _Text_StagesUnLockCount, _Text_BigHeading, _SheldPoolParent,
              _LinePoolParent, _ShieldPoolSize, _LinePoolSize, _Pf_ScenarioStageShieldSlot, _Pf_LevelConeectorTemplate,
              _PopupScenarioStageRewarTemplate, _PaddindSpaceStageSlot, _SpacingBeeweenStageSlot);
    f.operation("OnStageArrowCliked", [this](int dir) { OnStageArrowCliked(dir); });
    f.operation("CbOnStageRewardButtonClicked", [this] { CbOnStageRewardButtonClicked(); });
    f.operation("CbOnBackbuttonCliked", [this] { CbOnBackbuttonCliked(); });
    // Authored for a way forward that the map does not offer.
    f.operation("CbOnContinuebuttonCliked", [] {});
}

// Empties the list of fetched challenges, so the first press on a shield after this asks the
// server again, then fills both pools with inactive objects. A pool whose template or parent is
// missing stays empty.
void UiScreenScenario_Stages::InitScreen() {
    if (model::Container* c = requests_.container()) c->_CurrProgressionChallengeList.clear();
    auto fill = [](const mq::Template* t, const mq::Ref<mq::Object>& parent, int n, auto& list) {
        if (!t || !parent) return;
        for (int i = 0; i < n; ++i) {
            mq::Object& o = t->instantiate(parent.get());
            o.setLocalScale(mq::Vec3(1));
            o.setActive(false);
            list.emplace_back(&o);
        }
    };
    fill(_Pf_ScenarioStageShieldSlot, _SheldPoolParent, _ShieldPoolSize, _ScenarioStageShieldSlotPoolNotUsedList);
    fill(_Pf_LevelConeectorTemplate, _LinePoolParent, _LinePoolSize, _ConnectorLinePoolNotUsedList);
}

// Zero when no progress is loaded. The methods that index the stages rely on this test, since they
// dereference the response without checking it again.
int UiScreenScenario_Stages::stageCount() const {
    return _CurrUserProgressionStageResponse ? sizeOf(_CurrUserProgressionStageResponse->stages) : 0;
}

void UiScreenScenario_Stages::InitStgaeJSON() {
    const model::Container* c = requests_.container();
    _CurrUserProgressionStageResponse = c ? c->userProgressionStageResponse : nullptr;
}

// Opens the screen, takes the progress and lays out the pages. With no stages it stops before the
// layout, which also protects GetCurrentStageIndexByUnlockstatus from a null response.
void UiScreenScenario_Stages::OpenAbstart() {
    const model::Container* c = requests_.container();
    _MyScreenName = c && c->_CurrScenarionEventData
                        ? uiWords(model::eventNameAndYear(textOr(c->_CurrScenarionEventData->eventname)).first)
                        : "NA";
    Open();
    InitStgaeJSON();
    if (stageCount() == 0) return;
    // Must come before InitStages: it also fills mActive, which SetStagePage compares with each
    // slot to find the active shield.
    mCurrStageIndex = GetCurrentStageIndexByUnlockstatus();
    InitStages();
}

// Needs a loaded response. A missing event status counts as zero stars. The result is the stage to
// show first, and mActive is filled on the way.
int UiScreenScenario_Stages::GetCurrentStageIndexByUnlockstatus() {
    const model::Container* c = requests_.container();
    const int stars = c && c->_CurrScenarionEventStatusData ? c->_CurrScenarionEventStatusData->starsgained : 0;
    return scenario::activeStage(*_CurrUserProgressionStageResponse, stars, mActive);
}

void UiScreenScenario_Stages::CloseAbstart() {
    // Kept first: closing opens the challenge screen, which reads it.
    if (model::Container* c = requests_.container()) c->_Curr_ScenarioChange_StageIndex = mCurrStageIndex;
    Close();
    if (auto* ads = AdvertisingManager::instance()) ads->DestroyBannerAd();
}

float UiScreenScenario_Stages::stripWidth() const {
    const mq::RectTransform* r = rectOf(_StageParent.get());
    return r ? r->size().x : 0;
}
float UiScreenScenario_Stages::stripX() const {
    const mq::RectTransform* r = rectOf(_StageParent.get());
    return r ? r->anchoredPosition().x : 0;
}
// Moves the strip sideways only; its y is read back and kept.
void UiScreenScenario_Stages::setStripX(float x) {
    if (mq::RectTransform* r = rectOf(_StageParent.get())) r->setAnchoredPosition({x, r->anchoredPosition().y});
}

// Needs three page objects under the strip and does nothing with fewer. Up to three stages each
// get a page of their own; from four on, the three pages are reused as a window around the current
// stage.
void UiScreenScenario_Stages::InitStages() {
    if (!_StageParent || _StageParent->childCount() < mStagePoolSize) return;
    if (stageCount() > mStagePoolSize)
        SetLoopPages();
    else
        SetNormalPage();
    UpdateArrowText();
}

// Page k holds stage k for good, and the strip slides to the current one. With a strip 3000 wide,
// stage 2 rests at -2000. Pages past the last stage are emptied by SetStagePage.
void UiScreenScenario_Stages::SetNormalPage() {
    mIsLoopScroll = false;
    for (int k = 0; k < mStagePoolSize; ++k) SetStagePage(*_StageParent->child(k), k);
    UpdateArrowButtonStatus();
    setStripX(-(stripWidth() / 3) * static_cast<float>(mCurrStageIndex));
}

// The pages hold the previous, current and next stage, and the strip rests on the middle one, at
// -1000 for a width of 3000. At stage 0 the first page is for stage -1, which SetStagePage leaves
// empty.
void UiScreenScenario_Stages::SetLoopPages() {
    mIsLoopScroll = true;
    for (int k = 0; k < mStagePoolSize; ++k) SetStagePage(*_StageParent->child(k), mCurrStageIndex - 1 + k);
    UpdateArrowButtonStatus();
    setStripX(-(stripWidth() / 3));
}

// The shield component decides which pool the object joins, so anything without one is kept as a
// line. The object is deactivated and moved off the page, and it joins the end of the list.
void UiScreenScenario_Stages::returnToPool(mq::Object& child) {
    const bool shield = child.getComponent<ScenarioStageShieldSlot>() != nullptr;
    child.setActive(false);
    child.setParent(shield ? _SheldPoolParent.get() : _LinePoolParent.get(), false);
    (shield ? _ScenarioStageShieldSlotPoolNotUsedList : _ConnectorLinePoolNotUsedList).emplace_back(&child);
}

// Takes the oldest free shield and drops entries whose object no longer exists. When the pool runs
// dry it instantiates another, so _ShieldPoolSize is a starting stock and not a limit. The caller
// must activate and reparent the result; null means there is no template.
mq::Object* UiScreenScenario_Stages::takeShield() {
    while (!_ScenarioStageShieldSlotPoolNotUsedList.empty()) {
        mq::Ref<mq::Object> o = _ScenarioStageShieldSlotPoolNotUsedList.front();
        _ScenarioStageShieldSlotPoolNotUsedList.erase(_ScenarioStageShieldSlotPoolNotUsedList.begin());
        if (o) return o.get();
    }
    return _Pf_ScenarioStageShieldSlot ? &_Pf_ScenarioStageShieldSlot->instantiate(_SheldPoolParent.get()) : nullptr;
}

mq::Object* UiScreenScenario_Stages::takeLine() {
    while (!_ConnectorLinePoolNotUsedList.empty()) {
        mq::Ref<mq::Object> o = _ConnectorLinePoolNotUsedList.front();
        _ConnectorLinePoolNotUsedList.erase(_ConnectorLinePoolNotUsedList.begin());
        if (o) return o.get();
    }
    return _Pf_LevelConeectorTemplate ? &_Pf_LevelConeectorTemplate->instantiate(_LinePoolParent.get()) : nullptr;
}

// Rebuilds one page from scratch: old shields and lines go back to the pools first, so this page
// can use them again. A stage outside the list leaves an empty page that still carries its number
// as its name, and OnStageTweenComplete finds pages by that name.
void UiScreenScenario_Stages::SetStagePage(mq::Object& page, int stage) {
    // A copy: returning a child reparents it out of the list being walked.
    const std::vector<mq::Object*> children = page.children();
    for (mq::Object* child : children) returnToPool(*child);
    page.setName(std::to_string(stage));
    if (stage < 0 || stage >= stageCount()) return;
    const auto& slots = (*_CurrUserProgressionStageResponse->stages)[stage].challenges;
    if (!slots) return;
    for (int j = 0; j < static_cast<int>(slots->size()); ++j) {
        mq::Object* o = takeShield();
        auto* shield = o ? o->getComponent<ScenarioStageShieldSlot>() : nullptr;
        if (!shield) continue;
        // Both the stage and the challenge must match mActive, so at most one shield on the map is
        // active.
        shield->SetMySlot((*slots)[j], stage == mActive.stage && j == mActive.challenge, *this);
        o->setParent(&page, false);
        if (mq::RectTransform* r = rectOf(o)) r->setAnchoredPosition({0, 0});
        o->setName("Shield" + std::to_string(j + 1));
        o->setActive(true);
    }
    // Shields are placed before the lines are made, because SpwanLines reads their final positions
    // and because, until lines are added, a child's place on the page follows the order of the
    // challenges.
    SetSizeandPositinOfShield(page, stage);
    SpwanLines(page, stage);
}

// Divides the page into equal cells and puts a shield in the middle of each. With a page 1920
// wide, padding 50, big width 240 and five shields, left is -790, right is 790 and a cell is 316,
// so the shields stand at x -632, -316, 0, 316 and 632.
void UiScreenScenario_Stages::SetSizeandPositinOfShield(mq::Object& page, int stage) {
    const mq::RectTransform* pageRect = rectOf(&page);
    if (!pageRect) return;
    const float W = pageRect->size().x, H = pageRect->size().y;
    const int n = sizeOf((*_CurrUserProgressionStageResponse->stages)[stage].challenges);
    if (n == 0) return;
    const float Bw = _BigShieldSize.x, Bh = _BigShieldSize.y, Nw = _NormalShieldSize.x;
    const float left = _PaddindSpaceStageSlot - W / 2 + Bw / 2;
    const float right = W / 2 - _PaddindSpaceStageSlot - Bw / 2;
    const float cell = (right - left) / static_cast<float>(n);
    const std::vector<mq::Object*> children = page.children();
    for (int k = 0; k < static_cast<int>(children.size()); ++k) {
        mq::Object* child = children[k];
        if (child->name() == mLineObjectname) {
            mq::log::error("Line object");
            continue;
        }
        const auto* shield = child->getComponent<ScenarioStageShieldSlot>();
        // The spacing is taken off both sides of the cell and caps the shield's width. In a cell
        // of 316 with spacing 50, w is 216: the active shield shrinks from 240 to 216, while a
        // normal one keeps its 180.
        const float w = cell - 2 * _SpacingBeeweenStageSlot;
        const float a =
            std::min(shield && shield->_MyStatus == ScenarioStageShieldSlot::SlotStatus::ACTIVE ? Bw : Nw, w);
        // Scale is relative to the big width, so 216 gives 0.9 and 180 gives 0.75 when the big
        // width is 240.
        child->setLocalScale({a / Bw, a / Bw, 0});
        const float x = left + cell * (static_cast<float>(k) + 0.5f);
        // Half the height of a shield w wide, in the big shield's proportions: 216 / (240 / 300)
        // is 270, so half is 135. On a page 1000 high, y may then run from -365 to 365.
        const float half = (w / (Bw / Bh)) / 2;
        const float lo = half - H / 2, hi = H / 2 - half;
        // The height is random and drawn anew at each layout, so a stage whose page is rebuilt
        // looks different. If the page is too low to leave any room, the shield sits at the centre
        // line.
        const float y = hi > lo ? mq::Random::shared().range(lo, hi) : 0;
        if (mq::RectTransform* r = rectOf(child)) r->setAnchoredPosition({x, y});
    }
}

// Joins challenge i - 1 to challenge i when the earlier one has its primary objective cleared.
// Needs the shields already placed and no lines on the page yet.
void UiScreenScenario_Stages::SpwanLines(mq::Object& page, int stage) {
    // Positions are collected before any line joins the page, so that at[i] belongs to the shield
    // of challenge i; a line among the children would shift the indices.
    std::vector<mq::Vec2> at;
    for (mq::Object* child : page.children())
        if (const mq::RectTransform* r = rectOf(child)) at.push_back(r->anchoredPosition());
    const auto& slots = *(*_CurrUserProgressionStageResponse->stages)[stage].challenges;
    for (int i = 1; i < static_cast<int>(slots.size()) && i < static_cast<int>(at.size()); ++i) {
        if (!slots[i - 1].isprimaryobjectivecleared) continue;
        mq::Object* line = takeLine();
        if (!line) break;
        line->setParent(&page, false);
        line->setName(mLineObjectname);
        line->setActive(true);
        const mq::Vec2 p = at[i - 1], q = at[i];
        // The line is turned to point from p to q and made as long as their distance: from (0, 0)
        // to (300, 400) it is 500 long at about 53 degrees.
        const float degrees = std::atan2(q.y - p.y, q.x - p.x) * 180.0f / std::numbers::pi_v<float>;
        line->setLocalEulerAngles({0, 0, degrees});
        line->setLocalScale(mq::Vec3(1));
        if (mq::RectTransform* r = rectOf(line)) {
            r->setWidth(std::hypot(q.x - p.x, q.y - p.y));
            r->setAnchoredPosition(p);
        }
    }
    // Lines draw behind the shields.
    const std::vector<mq::Object*> children = page.children();
    // Walks a copy, because setAsFirstSibling reorders the page's children during the loop.
    for (mq::Object* child : children)
        if (child->name() == mLineObjectname) child->setAsFirstSibling();
}

// Labels count from one, so the previous stage's number equals the current index: at index 2 they
// read 2, 3 and 4 for previous, current and next. At index 0 the previous label gets 0, but
// UpdateArrowButtonStatus hides that arrow.
void UiScreenScenario_Stages::UpdateArrowText() {
    setText(_PrevStageArrowText, uiFormat("scenario_stage_n", mCurrStageIndex));
    setText(_NextStageArrowText, uiFormat("scenario_stage_n", mCurrStageIndex + 2));
    const int count = stageCount();
    // The clamp keeps the lookup inside the list even if the current index isn't; an empty list
    // shows "0" instead.
    const int shown = std::clamp(mCurrStageIndex, 0, std::max(0, count - 1));
    setText(_Text_StagesUnLockCount,
            count > 0 ? std::to_string((*_CurrUserProgressionStageResponse->stages)[shown].starstounlock) : "0");
    setText(_Text_BigHeading, uiFormat("scenario_stage_n", mCurrStageIndex + 1));
}

void UiScreenScenario_Stages::UpdateArrowButtonStatus() {
    const int count = stageCount();
    show(_PrevStageArrowParent, count > 1 && mCurrStageIndex > 0);
    show(_NextStageArrowParent, count > 1 && mCurrStageIndex < count - 1);
}

void UiScreenScenario_Stages::setInput(bool on) {
    if (canvasGroup) canvasGroup->interactable = on;
}

// Expects dir to be -1 or 1: the index is clamped, but PlayStageTween moves the strip by dir
// itself. The index, labels and arrows change at once, before the slide ends.
void UiScreenScenario_Stages::OnStageArrowCliked(int dir) {
    if (mIsStageTwening) return;
    const int count = stageCount();
    const int next = std::clamp(mCurrStageIndex + dir, 0, std::max(0, count - 1));
    // At either end nothing moves. Returning before setInput matters, since only the end of a
    // tween turns input on again.
    if (next == mCurrStageIndex) return;
    setInput(false);
    mCurrStageIndex = next;
    UpdateArrowText();
    UpdateArrowButtonStatus();
    PlayStageTween(dir);
}

// In loop mode the strip starts from rest on the middle page, so with a step of 1000 it goes from
// -1000 to -2000 for dir 1, or to 0 for dir -1. In normal mode the step is added to the distance
// already travelled: from -1000, dir 1 also leads to -2000.
void UiScreenScenario_Stages::PlayStageTween(int dir) {
    const float step = std::ceil(stripWidth() / static_cast<float>(mStagePoolSize));
    const float target = mIsLoopScroll ? -(step + step * static_cast<float>(dir))
                                       : -(step * static_cast<float>(dir) + std::fabs(stripX()));
    run(PlayContentTween(stripX(), target));
}

// Slides the strip over kPageSeconds of clock time, whatever the frame rate. The flag set here
// makes OnStageArrowCliked ignore presses until OnStageTweenComplete clears it.
mq::Task UiScreenScenario_Stages::PlayContentTween(float from, float to) {
    mIsStageTwening = true;
    float elapsed = 0;
    while (elapsed < kPageSeconds) {
        co_await mq::nextFrame();
        elapsed += world().clock().deltaTime();
        const float t = std::min(1.0f, elapsed / kPageSeconds);
        setStripX(from + (to - from) * mq::easeValue(mq::Ease::InBounce, t));
    }
    // Ends exactly on the target, without depending on the last eased value.
    setStripX(to);
    OnStageTweenComplete();
}

// In loop mode, brings the strip back to its middle position and reorders the pages so that the
// one just reached is the middle one. There is no frame wait between these steps, so the jump and
// the reordering fall in the same frame. In normal mode the pages already hold their own stages
// and stay put.
void UiScreenScenario_Stages::OnStageTweenComplete() {
    setInput(true);
    if (mIsLoopScroll && _StageParent && _StageParent->childCount() >= mStagePoolSize) {
        setStripX(-(stripWidth() / 3));
        // The page in view keeps its name; the other two become its neighbours.
        std::vector<mq::Object*> pages(_StageParent->children().begin(), _StageParent->children().end());
        mq::Object *middle = nullptr, *before = nullptr, *after = nullptr;
        for (mq::Object* p : pages)
            if (!middle && pageIs(*p, mCurrStageIndex)) middle = p;
        // The two remaining pages take their roles in child order. Going from stage 3 to 4 with
        // pages "2", "3" and "4", page "4" is the middle, "2" is rebuilt as 3 and "3" as 5. Going
        // back to 2, page "2" is the middle, "3" becomes 1 and "4" becomes 3.
        for (mq::Object* p : pages) {
            if (p == middle) continue;
            if (!before)
                before = p;
            else if (!after)
                after = p;
        }
        // If no page carries the current stage's name, the pages are left as they are.
        if (middle && before && after) {
            before->setName(std::to_string(mCurrStageIndex - 1));
            after->setName(std::to_string(mCurrStageIndex + 1));
            middle->setSiblingIndex(1);
            after->setSiblingIndex(2);
            SetStagePage(*after, mCurrStageIndex + 1);
            before->setSiblingIndex(0);
            SetStagePage(*before, mCurrStageIndex - 1);
        }
    }
    mIsStageTwening = false;
}

void UiScreenScenario_Stages::CbOnStageRewardButtonClicked() {
    if (!_PopupScenarioStageRewarTemplate || !_UiScreeenHolder || stageCount() == 0) return;
    const auto& stage = (*_CurrUserProgressionStageResponse->stages)[std::clamp(mCurrStageIndex, 0, stageCount() - 1)];
    auto& popup = _UiScreeenHolder->openPopup<PopupScenarioStageReward>(*_PopupScenarioStageRewarTemplate);
    mq::Ref<PopupScenarioStageReward> open(&popup);
    // Every answer closes the popup, whatever its number. The handler holds a Ref and tests it, so
    // an answer after the popup is gone does nothing.
    popup.SetResult([open](int) {
        if (open) open->ClosePopupAbstarct();
    });
    // A stage without rewards opens the popup with an empty set. The reward counts as achieved
    // once the primary objectives of the stage are all cleared.
    popup.Updaepopup(stage.stagerewards.value_or(model::UserProgressionStageResponse::Stagerewards{}),
                     scenario::allPrimaryCleared(stage), *this);
}

void UiScreenScenario_Stages::CbOnBackbuttonCliked() {
    ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_EVENTSCREEN);
}

// A challenge fetched earlier is found in the container's list by its id and opens at once;
// otherwise the press leads to a request. The pressed shield is stored first, because that request
// and its retry read it.
void UiScreenScenario_Stages::OnShieldCliked(ScenarioStageShieldSlot& shield) {
    mq::log::error("ScenarioStageShieldSlot_{}", shield.object().name());
    mCurrScenarioStageShieldSlot = mq::Ref<ScenarioStageShieldSlot>(&shield);
    model::Container* c = requests_.container();
    if (!c) return;
    std::shared_ptr<model::ProgressionChallenge> found;
    for (const auto& challenge : c->_CurrProgressionChallengeList)
        if (challenge && challenge->challengeid == shield._MyChalllenege.challengeid) found = challenge;
    if (found) {
        c->progressionChallenge = found;
        // The challenge screen gets its own copy of the user's progress, so reusing the pooled
        // shield for another stage can't change it.
        c->_CurrUserProgressionStageResponse_Challenge =
            std::make_shared<model::UserProgressionChallenge>(shield._MyChalllenege);
        ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_CHALLENEG);
        return;
    }
    StartEventsChallengePostCall();
}

// Fetches the challenge of the shield pressed last. The id is copied out now, because the request
// is sent after a delay. A retry calls this method again and reads the stored shield afresh.
void UiScreenScenario_Stages::StartEventsChallengePostCall() {
    if (!mCurrScenarioStageShieldSlot) return;
    const std::string id = textOr(mCurrScenarioStageShieldSlot->_MyChalllenege.challengeid);
    run(requests_.sendAfter(
        0.1f, [id](provider::UserProvider& p) { p.getProgressionChallenges(id); },
        [this](provider::APIRESPONSE code) {
            if (code != provider::APIRESPONSE::PROGRESSION_CHALLENGE_SUCCESS) return;
            model::Container* c = requests_.container();
            if (!c || !mCurrScenarioStageShieldSlot) return;
            // Kept in the list so that the next press on this shield finds it in OnShieldCliked
            // without a request. It must already be in the container's progressionChallenge when
            // the success code arrives.
            c->_CurrProgressionChallengeList.push_back(c->progressionChallenge);
            c->_CurrUserProgressionStageResponse_Challenge =
                std::make_shared<model::UserProgressionChallenge>(mCurrScenarioStageShieldSlot->_MyChalllenege);
            ChangeScreenWitoutLoading(UIScreenState::SCENARIO_MAIN_CHALLENEG);
        },
        {Constants::serverConnectionError, [this] { StartEventsChallengePostCall(); }, requests_.goOffline(), {}}));
}

// The stage reward popup.

void PopupScenarioStageReward::describe(mq::Fields& f) {
    Popup::describe(f);
    MQ_FIELDS(f, _CardScale, _Text_StagerewardText, _Text_Stage_Coin, _Text_Stage_Cash, _CardTemplate, _CardParent,
              _Text_NotAchived, _Text_Achived, _Text_Claimed, _Claim_Active_Sprite, _Claim_DeActive_Sprite,
              _Button_Claim);
    f.operation("CbOnClaimButtonCliked", [this] { CbOnClaimButtonCliked(); });
    f.operation("CbOnCancelButtonCliked", [this] { answer(0); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

// Stores the reward and its state before drawing, since both calls below read them. InstatiateCard
// only adds widgets, so calling this twice on one popup would show the cards twice; after a claim
// only UpdatepopupStatus runs.
void PopupScenarioStageReward::Updaepopup(const model::UserProgressionStageResponse::Stagerewards& rewards,
                                          bool achieved, UiScreenScenario_Stages& stages) {
    mCurrStagerewards = rewards;
    mIsrewardAchived = achieved;
    mUiScreenScenario_Stages = mq::Ref<UiScreenScenario_Stages>(&stages);
    UpdatepopupStatus();
    InstatiateCard();
}

void PopupScenarioStageReward::UpdatepopupStatus() {
    // A text starting with '@' is a key for uiText; any other is used as written. Each '?' becomes
    // the stage number, counted from one: with index 2, "Stage ?" reads "Stage 3". The search goes
    // on after the inserted number.
    auto numbered = [this](const std::string& authored) {
        std::string text = authored.starts_with('@') ? uiText(authored.substr(1)) : authored;
        const std::string number = std::to_string(mCurrStagerewards.index + 1);
        for (std::size_t at = text.find('?'); at != std::string::npos; at = text.find('?', at + number.size()))
            text.replace(at, 1, number);
        return text;
    };
    bool enabled = false;
    // Claimed is tested before achieved, because a claimed reward usually meets both; only one
    // that is achieved and unclaimed leaves the button enabled.
    if (mCurrStagerewards.isrewardclaimed) {
        setText(_Text_StagerewardText, numbered(_Text_Claimed));
    } else if (mIsrewardAchived) {
        enabled = true;
        setText(_Text_StagerewardText, numbered(_Text_Achived));
    } else {
        setText(_Text_StagerewardText, numbered(_Text_NotAchived));
    }
    if (_Button_Claim) {
        _Button_Claim->interactable = enabled;
        const auto look = spriteOf(enabled ? _Claim_Active_Sprite : _Claim_DeActive_Sprite);
        // Without a sprite for this state the button keeps the one it has.
        if (auto* image = _Button_Claim->object().getComponent<mq::Image>(); image && look) image->setSprite(look);
    }
    setText(_Text_Stage_Cash, std::to_string(mCurrStagerewards.cash));
    setText(_Text_Stage_Coin, std::to_string(mCurrStagerewards.coins));
}

// Makes one widget for each reward entry and fills it when the container knows the card's id. A
// reward without a card list adds nothing.
void PopupScenarioStageReward::InstatiateCard() {
    if (!_CardTemplate || !_CardParent || !mCurrStagerewards.cards) return;
    UiScreenHolder* holder = _UiScreenHolderRef.get();
    const model::Container* c = requests_.container();
    for (const auto& entry : *mCurrStagerewards.cards) {
        mq::Object& widget = _CardTemplate->instantiate(_CardParent.get());
        widget.setLocalScale(_CardScale);
        auto* card = widget.getComponent<CardContainer>();
        auto found = c ? c->GetCardById(textOr(entry.id)) : nullptr;
        // An unknown card leaves its widget's back showing, empty.
        if (card && found && holder) holder->SetNormalCard(*card, found, false);
    }
}

// Turns the button off before the request, so a second press can't send the claim twice while it
// is under way. The request body is filled now and captured by value, so the delayed send doesn't
// depend on the popup's fields.
void PopupScenarioStageReward::CbOnClaimButtonCliked() {
    if (_Button_Claim) _Button_Claim->interactable = false;
    const model::Container* c = requests_.container();
    if (!c || !c->user || !c->_CurrScenarionEventData) return;
    model::ProgressionStageRewardsRequest body;
    body.userid = c->user->id;
    body.eventid = c->_CurrScenarionEventData->eventid;
    body.stagerewards = mCurrStagerewards;
    run(requests_.sendAfter(
        0.1f, [body](provider::UserProvider& p) { p.progressionStageRewards(body); },
        [this](provider::APIRESPONSE code) { OnprogressionStageRewardsApiresponse(code); }));
}

// Needs a non-null progress. Searches from the back and removes at most one entry, the latest for
// this event, then adds the new progress at the end.
void PopupScenarioStageReward::UpdateStageresponse(
    model::Container& c, const std::shared_ptr<model::UserProgressionStageResponse>& progress) {
    // One entry an event: the claim's progress replaces the one fetched before.
    auto& cache = c._CurrUserProgressionStageResponseList;
    for (auto it = cache.rbegin(); it != cache.rend(); ++it)
        if (*it && (*it)->eventid == progress->eventid) {
            // Turns the reverse iterator into a forward one to the same element: for a match at
            // index 1, it.base() points to index 2 and std::next(it).base() to index 1. The loop
            // must stop after this, since erase invalidates the iterator.
            cache.erase(std::next(it).base());
            break;
        }
    cache.push_back(progress);
}

// After a successful claim, the map takes the new progress from the container first, and the popup
// then reads its reward from it, so the claimed flag comes from the server's reply. The shields on
// the map aren't redrawn here.
void PopupScenarioStageReward::OnprogressionStageRewardsApiresponse(provider::APIRESPONSE code) {
    if (code != provider::APIRESPONSE::PROGRESSION_USER_STAGES_SUCCESS) return;
    model::Container* c = requests_.container();
    if (!c || !mUiScreenScenario_Stages) return;
    mUiScreenScenario_Stages->InitStgaeJSON();
    const auto progress = mUiScreenScenario_Stages->_CurrUserProgressionStageResponse;
    if (progress) {
        UpdateStageresponse(*c, progress);
        // The stage is the one the map shows. If it is out of range or has no rewards in the new
        // progress, the popup keeps the reward it had.
        const int index = mUiScreenScenario_Stages->CurrStageIndex();
        if (index >= 0 && index < sizeOf(progress->stages) && (*progress->stages)[index].stagerewards)
            mCurrStagerewards = *(*progress->stages)[index].stagerewards;
    }
    UpdatepopupStatus();
}
