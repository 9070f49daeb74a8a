#pragma once
// The end of a score innings: the runs against the best kept on the device, the result
// post and then the score board and the week's board, the rewards the backend granted,
// one doubling of the performance reward, sharing and the way back. The result is built
// once an innings, with an id of its own; a retry repeats only the post that failed.

#include "online/model/result_models.h"
#include "ui/framework/backend_requests.h"
#include "ui/framework/ui_screen.h"

#include <optional>
#include <string>
#include <vector>

namespace mq {
class Image;
class Sprite;
class Template;
class Text;
} // namespace mq
class StateController;
class Popup;

class UIScreenScoreModeResultScene : public UIScreen {
public:
    mq::Ref<mq::Object> highScorePanel, noHighScorePanel, resultPanel, performanceGroup, loadingIndicator;
    std::vector<mq::Ref<mq::Object>> hideWithoutHighScore;
    std::vector<mq::Ref<mq::Object>> btn2x;
    mq::Ref<mq::Text> txtPerformanceBonus, txtHighScoreBonus, txtCurrentHighScore, txtRuns;
    const mq::Template* noAdPopup = nullptr;
    int totalRun = 0, totalFours = 0, totalSixs = 0;
    bool isHighscore = false;
    int battingPerformance = 0, highScoreBonus = 0;
    float time2x = 2;

    /// The key of the mode's best innings on the device.
    static const char* highScoreKey();
    /// Stores the runs as the best when they beat it; whether they did.
    static bool recordHighScore(int runs);

    void InitScreen() override {}
    void OpenAbstart() override;
    void CloseAbstart() override { Close(); }
    void describe(mq::Fields& f) override;

    void CbOn2XCoins();
    void CbOnShareClicked(int index);
    void CbOnContinueButtonClick();
    /// The rewards once the week's board has the innings: the batting and the high score's bonus.
    void onWeekly();

protected:
    void onBackPressed() override {}

private:
    mq::Task showPanelsLater();
    void postResult();
    void postBoard();
    void postWeekly();
    void onDoubled();
    void postDoubled();
    ConnectionRetry retry(std::function<void()> again);

    mq::Ref<StateController> controller_;
    std::optional<model::ScoreModeResultRequest> kept_;
    bool doubled_ = false, rewarded_ = false;
    mq::Ref<Popup> popup_;
    BackendRequests requests_{*this, _UiScreeenHolder};
};
