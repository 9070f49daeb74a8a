#pragma once
// The search for another player's squad to play. OpponentSearchingPopup shows the search
// and runs it: two seconds after it opens, while it is still open, it asks the backend
// for an opponent; a reply that comes once it is closed changes nothing, so its cancel
// (or the back key) ends the search. UIScreenOpponentFinding is where the player searches
// again after a search found no one.

#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"
#include "ui/framework/ui_screen.h"

#include <functional>
#include <vector>

namespace mq {
class Template;
}

class OpponentSearchingPopup : public Popup {
public:
    /// What the opener does with the search's end; the popup is closed before each runs.
    struct Outcome {
        /// A usable opponent is in the data holder.
        std::function<void()> found;
        /// The reply's squad is not eleven cards.
        std::function<void()> invalid;
        /// The backend found no one (after the not-found panel, when it is shown).
        std::function<void()> notFound;
        bool showNotFound = true;
    };

    bool isdevicebackbuttonenabled = true;
    mq::Ref<mq::Object> searchingParent, notFoundParent;
    /// The searching figures; each starts at its own turn, so that they do not move in step.
    std::vector<mq::Ref<mq::Object>> animObj;

    /// Opens the popup over the holder's screens and starts the search.
    static OpponentSearchingPopup* open(UiScreenHolder& holder, const mq::Template& popupTemplate, Outcome outcome);

    void disableCancelButton() { isdevicebackbuttonenabled = false; }
    void OnButtonClicked(int n) { answer(n); }
    void ClosePopupAbstarct() override { ClosePopup(); }
    /// The searching panel again, the not-found panel hidden.
    void showSearching();

    void onEnable() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {
        if (isdevicebackbuttonenabled) answer(0);
    }

private:
    mq::Task search();
    mq::Task notFound();
    void onReply(provider::APIRESPONSE code);

    Outcome outcome_;
    double startTime_ = 0;
    BackendRequests requests_{*this, _UiScreenHolderRef};
};

class UIScreenOpponentFinding : public UIScreen {
public:
    const mq::Template* _popupOpponentSearching = nullptr;

    void searchForOpponent();
    /// Back to the play tab.
    void CbOnBackButtonClicked();

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

protected:
    /// The back key is ignored here.
    void onBackPressed() override {}

private:
    mq::Ref<OpponentSearchingPopup> mPopupOpponentSearchingRef;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
