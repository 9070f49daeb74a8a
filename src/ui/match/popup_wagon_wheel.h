#pragma once
// Where one batsman's runs went: the wagon wheel, the field split into sections each
// labelled with his runs into it, or the spider, a line from his crease to where each of
// his scoring shots ended, coloured by its runs. Beside it his card, his score and his
// counts of dots and boundaries, with buttons to step through the batting order and, once
// an exhibition's chase has begun, to switch innings.

#include "foundation/card.h"
#include "modes/online/model/score_records.h"
#include "platform/core/math.h"
#include "ui/framework/popup.h"

#include <string>
#include <vector>

namespace mq {
class Image;
class Object;
class Template;
class Text;
} // namespace mq
class CardContainer;
class StateController;

/// One result of the spider's legend and its colour.
struct SpyderInfoContainer {
    GameEvents _GameEvents = GameEvents::ONE;
    mq::Ref<mq::Text> _Text_Run;
    std::string _Text_Heading;
    mq::Ref<mq::Image> _ImageHeading;
    mq::Vec4 _Color{1};
};

/// A count row: the batsman's balls of any of these results.
struct EventInfoContaiiner {
    std::vector<GameEvents> events_;
    /// The row; it has the children "Text_Count" and "Text_Heading".
    mq::Ref<mq::Object> _TextObject;
    std::string _HeadingText;
};

class PopupWagonWheel : public Popup {
public:
    mq::Ref<StateController> _StateController;
    bool mIsSpyderMode = false;
    int mCurrInngingIndex = 0;
    int mCurrTeamViewIndex = 0;
    int mCurrPlayerViewIndex = 0;
    InningData currInning;

    mq::Ref<mq::Object> _ParentCirlce;
    const mq::Template* _CirclePrefab = nullptr;
    float _CircleRadius = 600;
    std::vector<mq::Ref<mq::Text>> _SectionHeadingText;
    mq::Ref<mq::Text> _OffSideText, _OnSideText;
    mq::Ref<mq::Object> _WagonWheelObject;

    mq::Ref<mq::Object> _SpyderMainObectParent, _SpyderParent;
    const mq::Template* _SpyderPrefab = nullptr;
    int _PsyderPoolSize = 50;
    std::vector<mq::Ref<mq::Image>> _SpyderPoolUsedList, _SpyderPoolNotUsedList;
    float _MaxX_Y_UI = 374, _MaxX_Y_3D = 82.5f;
    mq::Vec2 _Spyder_BatsmanPos{0};
    std::vector<SpyderInfoContainer> _SpyderInfoContainerList;

    std::vector<EventInfoContaiiner> _EventInfoContaiinerList;
    mq::Ref<mq::Text> _Text_MainRuns, _Text_PlayerName;
    const mq::Template* _CardinFoContainerPrefab = nullptr;
    mq::Ref<mq::Object> _CardParent;
    mq::Ref<CardContainer> mCardinFoContainerRef;
    mq::Ref<mq::Object> _LeftArrow, _RightArrow;
    mq::Ref<mq::Object> _Country_LeftArrow, _Country_RightArrowArrow;
    mq::Ref<mq::Text> _CountryNameText, _HeadingTextOfStatType, _WarningText;

    void InitPopup(StateController& statecontroller, bool isSpyderMode, int inningindex);
    /// Steps the innings shown (wrapping) and redraws; 0 redraws.
    void CbOnCountryArrowClicked(int dir);
    /// Steps the batting position shown (wrapping through the eleven) and redraws; 0 redraws.
    void OnArrowClicked(int dir);
    void SetBatsmanpos(mq::Vec3 position) { _Spyder_BatsmanPos = {-position.x, -position.z}; }
    void OnButtonClicked(int buttonNumber) { answer(buttonNumber); }

    /// A section's share of the circle; a section from max below min wraps through 0 degrees.
    static float GetFillAmout(float minAngle, float maxAngel) {
        return (maxAngel - minAngle + (maxAngel < minAngle ? 360.f : 0.f)) / 360.f;
    }
    /// The batsman's own balls (not his partner's) of any of the row's results.
    static int GetCount(const EventInfoContaiiner& row, const BatsmanScoreContainer& record);
    static int GetCount(GameEvents event, const BatsmanScoreContainer& record);
    /// "34*(20)" not out, "34(20)" out, "Yet To Bat" before he has come in.
    static std::string ScoreText(const BatsmanScoreContainer& record);

    void ClosePopupAbstarct() override { ClosePopup(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override { answer(0); }

private:
    void ShowPlayerInfo(const model::CardRef& card, const BatsmanScoreContainer& record);
    void UpdateWagonWheel(const BatsmanScoreContainer& record);
    void UpdateSpyder(const BatsmanScoreContainer& record);
    void SetSpyderBar(mq::Image& line, const BatsmanBallEventContainer& ball, mq::Vec4 color);
    /// Maps a ground point (metres) into the spider's area.
    mq::Vec2 GroundToChart(float x, float z) const;
    void showInningsArrows(bool on);
};
