#pragma once
// The paging help popup: one picture a page, with a heading and a description where
// it has them, and a caption drawn over the picture where the picture shows a labelled
// button (the label is translated, the picture holds none). A page shows for a moment before the tap area appears; the
// tap on the last page answers 0.

#include "ui/framework/popup.h"

#include <memory>
#include <string>
#include <vector>

namespace mq {
class Image;
class Text;
struct Sprite;
} // namespace mq

class PopupHelp2019 : public Popup {
public:
    /// Seconds a page shows before it can be tapped on.
    static constexpr float kPageSeconds = 2;
    /// A page's entry in `_PictureCaptions` when its picture takes no label.
    static constexpr const char* kNoCaption = "-";

    mq::Ref<mq::Object> _TapParentObject;
    std::vector<std::shared_ptr<mq::Sprite>> _HelpSpriteList;
    mq::Ref<mq::Image> _ContainerImage;
    mq::Ref<mq::Text> _TextControlHeading, _TextControlDescHeading;
    /// Translation keys of each page's heading and description.
    std::vector<std::string> _ConrtolHeading, _ConrtolDescHeading;
    /// The label over the picture, and each page's translation key for it ("-" shows none).
    mq::Ref<mq::Text> _PictureCaption;
    std::vector<std::string> _PictureCaptions;
    int mHelpCounter = 0;

    /// Starts again at the first page.
    void StartHelpScreen();
    void CbOnTapButtonClicked();
    void OnButtonClicked(int n) { answer(n); }

    void ClosePopupAbstarct() override { ClosePopup(); }
    void onStart() override { StartHelpScreen(); }
    void describe(mq::Fields& f) override;

protected:
    void OnBackKeyPressed() override {}

private:
    mq::Task showPage();
};
