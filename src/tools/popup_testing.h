#pragma once
// Popups tried outside their screens. PopupTesting feeds its popups into the popup queue
// and shows the queue's head; PopupTest opens one popup and closes it on any answer.

#include "platform/core/component.h"

#include <vector>

class Popup;
namespace mq {
class Template;
}

namespace tools {

class PopupTesting : public mq::Component {
public:
    static constexpr const char* kName = "PopupTesting";
    /// The popups, in the order they queue: objects of the scene, shown when they reach the head.
    std::vector<mq::Ref<Popup>> popup;

    /// Queues every popup of the list, then shows the queue's head (its oldest entry).
    void displayPopup();
    /// Drops the queue's oldest entry.
    void removePopup();

    void onStart() override;
    void describe(mq::Fields& f) override;
};

class PopupTest : public mq::Component {
public:
    static constexpr const char* kName = "PopupTest";
    const mq::Template* popupObject = nullptr;
    mq::Ref<Popup> currPopup;

    /// Opens the popup; any answer closes it.
    void Testpopup();

    void describe(mq::Fields& f) override;
};

} // namespace tools
