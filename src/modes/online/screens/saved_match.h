#pragma once
// The saved running exhibition, offered when the player starts another of the same kind:
// where and how it was being played, the innings so far and what the chasing side needs.
// It answers 0 to resume it, or 1 for a new match once the player has confirmed.

#include "modes/online/model/exhibition_match_data.h"
#include "ui/framework/popup.h"

#include <memory>

namespace mq {
class Image;
class Sprite;
class Template;
class Text;
} // namespace mq
class quitPopUp;

class PopupExhibitionMatchConflict : public Popup {
public:
    mq::Ref<mq::Image> stadiumTime;
    mq::Ref<mq::Text> txtStadium, txtPitch, txtOvers, txtDifficulty, txtInning1Msg, txtInning2Msg, txtExpectedResultMsg;
    std::shared_ptr<mq::Sprite> whiteDayIcon, whiteNightIcon, whiteRainIcon;
    const mq::Template* popupConfirmation = nullptr;
    mq::Ref<quitPopUp> refPopupConfirmation;
    int buttonIndex = -1;
    model::ExhibitionMatchData mExhibitinoMatchData;

    /// Shows the snapshot, and puts its stadium, pitch and time of day back for the resume.
    void UpdateExhibitionData(const model::ExhibitionMatchData& snapshot);
    /// 0 resumes, 1 starts a new match once confirmed; any other answer closes it with nothing chosen.
    void CbOnBtnclicked(int index);
    void ClosePopupAbstarct() override;

    void onStart() override;
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    void logResumed(bool resumed) const;
};
