/*
 * Runs the help pages as a loop between showPage, which fills in one page and reveals the tap area
 * after a delay, and the tap handler, which moves mHelpCounter on and runs showPage again. The
 * number of sprites decides which page is last; the heading, description and caption lists are
 * read by the same index.
 */
#include "ui/framework/help_popup.h"

#include "platform/core/fields.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

void PopupHelp2019::describe(mq::Fields& f) {
    Popup::describe(f);
    f("_TapParentObject", _TapParentObject);
    f("_ContainerImage", _ContainerImage);
    f("_TextControlHeading", _TextControlHeading);
    f("_TextControlDescHeading", _TextControlDescHeading);
    f("_ConrtolHeading", _ConrtolHeading);
    f("_ConrtolDescHeading", _ConrtolDescHeading);
    f("_PictureCaption", _PictureCaption);
    f("_PictureCaptions", _PictureCaptions);
    // The list is rebuilt from sprite names only when the field is present; a name that does not
    // resolve is reported and adds no entry.
    if (const std::string* names = f.text("_HelpSpriteList")) {
        _HelpSpriteList.clear();
        for (auto name : mq::Fields::splitList(*names)) {
            auto* asset = static_cast<const mq::SpriteAsset*>(f.asset(mq::SpriteAsset::kAssetKind, name));
            if (asset)
                _HelpSpriteList.push_back(asset->sprite);
            else
                f.error("_HelpSpriteList", "no sprite \"" + std::string(name) + "\"");
        }
    }
    f.operation("CbOnTapButtonClicked", [this] { CbOnTapButtonClicked(); });
    f.operation("OnButtonClicked", [this](int n) { OnButtonClicked(n); });
}

void PopupHelp2019::StartHelpScreen() {
    mHelpCounter = 0;
    run(showPage());
}

mq::Task PopupHelp2019::showPage() {
    // Hidden before the wait, so a page cannot be tapped away until kPageSeconds have passed.
    if (_TapParentObject) _TapParentObject->setActive(false);
    auto page = static_cast<std::size_t>(mHelpCounter);
    if (_ContainerImage && page < _HelpSpriteList.size()) _ContainerImage->setSprite(_HelpSpriteList[page]);
    if (_TextControlHeading && page < _ConrtolHeading.size()) _TextControlHeading->setText("@" + _ConrtolHeading[page]);
    if (_TextControlDescHeading && page < _ConrtolDescHeading.size())
        _TextControlDescHeading->setText("@" + _ConrtolDescHeading[page]);
    if (_PictureCaption) {
        // A page beyond the caption list counts as uncaptioned, like one marked kNoCaption.
        bool captioned = page < _PictureCaptions.size() && _PictureCaptions[page] != kNoCaption;
        _PictureCaption->object().setActive(captioned);
        if (captioned) _PictureCaption->setText("@" + _PictureCaptions[page]);
    }
    co_await mq::seconds(kPageSeconds);
    if (_TapParentObject) _TapParentObject->setActive(true);
}

void PopupHelp2019::CbOnTapButtonClicked() {
    // With three sprites, the tap at counter 2 gives 2 + 1 == 3 and answers. answer only runs the
    // result callback; it does not close the popup.
    if (mHelpCounter + 1 == static_cast<int>(_HelpSpriteList.size())) {
        answer(0);
        return;
    }
    mHelpCounter += 1;
    run(showPage());
}
