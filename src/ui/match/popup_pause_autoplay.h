#pragma once
// The paid simulation of overs, offered from the exhibition's pause menu while the match
// waits before a delivery: a few offers (five overs, ten, the rest of the innings) with
// their coin prices. Once the payment is saved on the server the bought overs are played
// ball by ball without animation, each ball drawn from the simulation tables by the
// ratings of the striker and the bowler, under caps that keep the innings close to the
// run rate and the wickets projected for the two squads.

#include "ui/framework/backend_requests.h"
#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Image;
class Object;
class Random;
class Template;
class Text;
} // namespace mq
namespace match {
struct OverSimulationTables;
}
class StateController;
class ConnectionPopupScript;
class PopupWagerRequirement;

/// One offer's button: the price in coins and the caption.
class AutoplayButton : public mq::Component {
public:
    mq::Ref<mq::Text> buttontext, currencyvalue;

    void UpdateValue(int price, const std::string& text);
    void describe(mq::Fields& f) override;
};

class PopupPauseAutoplay : public Popup {
public:
    /// An offer: its caption, the coin price unit, and the overs it plays.
    struct AutoplayButtons {
        std::string buttonText;
        int autoplayPrice = 0;
        int numberofovers = 0;
    };
    /// The number of overs that stands for the rest of the innings.
    static constexpr int kRestOfInnings = 50;
    /// Answers to the pause menu.
    static constexpr int kClosed = 0, kLeaveOffline = 10, kSimulated = 50;

    std::vector<AutoplayButtons> autoplayButtons;
    std::vector<std::string> notes;
    std::vector<mq::Ref<mq::Text>> notesText;
    mq::Ref<mq::Image> homeTeamImg, rivalTeamImg;
    mq::Ref<mq::Text> txtHomeTeam, txtRivalTeam;
    const mq::Template* autoplayButton = nullptr;
    mq::Ref<mq::Object> autoplayTrans;
    const mq::Template* popupWagerRequirement = nullptr;
    mq::Ref<StateController> refStateController;
    int numOfOvers = 0;
    mq::Ref<PopupWagerRequirement> refRequirementPopup;

    /// The two sides as the pause menu shows them (flag sprite names and names).
    void UpdateTeamNames(const std::string& homeTeamSpr, const std::string& homeTeamName,
                         const std::string& rivalTeamSpr, const std::string& rivalTeamName);
    /// An offer was tapped: pays and, once the server has the payment, simulates.
    void CbOnClick(int offer);
    void CbCloseButtonClicked() { answer(kClosed); }
    void OnButtonClicked(int n) { answer(n); }

    /// Whole overs left in the innings, but 1 when less than an over is left.
    static int RemainingOvers(int remainingBalls);
    /// An offer's price: for the rest of the innings one unit an over left, else five units.
    static int Price(const AutoplayButtons& offer, int remainingOvers);
    /// Plays up to that many overs of the running innings as simulated balls. The target
    /// stops a chase on the ball that reaches it.
    static void TestSimulation(StateController& controller, const match::OverSimulationTables& tables,
                               mq::Random& random, int overs, int matchOvers, int inningsBalls, int target);

    void onStart() override;
    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;
    /// The connection popup that is open, if any.
    ConnectionPopupScript* connectionPopup() const { return requests_.connectionPopup(); }

protected:
    void OnBackKeyPressed() override { answer(kClosed); }

private:
    void buildOffers();
    void postPayment();
    void onPaymentSaved(provider::APIRESPONSE code);
    void runSimulation();
    void openConnectionError();
    /// Retry posts the payment again; play offline and the back key give the coins back.
    ConnectionRetry paymentRetry();
    /// Gives back the coins of a simulation that never ran.
    void refund();
    int remainingOvers() const;

    /// Offer captions, prices and overs as authored (three lists of the same length).
    std::vector<std::string> offerCaptions;
    std::vector<int> offerPrices, offerOvers;
    int mPaid = 0;
    BackendRequests requests_{*this, _UiScreenHolderRef};
};
