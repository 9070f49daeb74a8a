#pragma once
// A first-in-first-out queue of popups, for the developer tools.

#include "platform/core/handle.h"

#include <deque>
#include <vector>

class Popup;

class PopupHandler {
public:
    static PopupHandler& Instance();

    std::deque<mq::Ref<Popup>> popupQueue;

    void AddPopupToQueue(Popup& popup) { popupQueue.emplace_back(&popup); }
    /// Takes out the oldest.
    void RemovePopupFromQueue() {
        if (!popupQueue.empty()) popupQueue.pop_front();
    }
    /// The queue in order, oldest first.
    std::vector<mq::Ref<Popup>> getPopupQueue() const { return {popupQueue.begin(), popupQueue.end()}; }
};
