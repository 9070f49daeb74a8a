/*
 * Reuses row objects instead of instantiating one each time, and shows short platform messages
 * through a registered component. GetObject takes the last row returned or builds one from the
 * prefab, tagging it with its pool; ReturnObject reads that tag to decide between parking the row
 * and destroying it.
 */
#include "foundation/object_pool.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/core/reset.h"
#include "platform/device/toast.h"
#include "platform/ui/graphic.h"

namespace {
/// Row shades: black at two strengths, alternating.
constexpr float kShadeDark = 0.22f, kShadeLight = 0.55f;

mq::Ref<AndroidToast>& toastInstance() {
    static mq::Ref<AndroidToast> instance;
    return instance;
}
const bool kReset = mq::onProcessReset([] { toastInstance().reset(); });
} // namespace

mq::Object* SimpleObjectPool::GetObject(bool initPool) {
    mq::Object* row = nullptr;
    // A parked row may have been destroyed meanwhile; its reference then reads null and is
    // dropped, and the next one is tried.
    while (!row && !inactiveInstances.empty()) {
        row = inactiveInstances.back().get();
        inactiveInstances.pop_back();
    }
    if (!row) {
        // With initPool false only parked rows are handed out, so the caller must expect null.
        if (!initPool || !prefab) {
            mq::log::error("Pool Is full");
            return nullptr;
        }
        row = &prefab->instantiate(&object());
        // The shade is set at creation and toggle flips per new row, so a reused row is not shaded
        // again.
        if (auto* image = row->getComponent<mq::Image>()) image->color = {0, 0, 0, toggle ? kShadeDark : kShadeLight};
        toggle = !toggle;
        row->addComponent<PooledObject>().pool = this;
    }
    row->setParent(nullptr);
    row->setActive(true);
    return row;
}

void SimpleObjectPool::ReturnObject(mq::Object& toReturn) {
    auto* pooled = toReturn.getComponent<PooledObject>();
    if (pooled && pooled->pool.get() == this) {
        toReturn.setParent(&object());
        toReturn.setActive(false);
        inactiveInstances.emplace_back(&toReturn);
        return;
    }
    mq::log::warn("{} was returned to a pool it wasn't spawned from! Destroying.", toReturn.name());
    toReturn.destroy();
}

void SimpleObjectPool::describe(mq::Fields& f) { f("prefab", prefab); }

AndroidToast* AndroidToast::Instance() { return toastInstance().get(); }
void AndroidToast::onCreate() { toastInstance() = this; }
void AndroidToast::onDestroy() {
    // A newer toast may have taken the slot in onCreate; it must stay registered when an older one
    // goes.
    if (toastInstance().get() == this) toastInstance().reset();
}
void AndroidToast::ShowAndroidToast(std::string_view toastText, int length) {
    mq::Toast::show(toastText, static_cast<Length>(length) == Length::LENGTH_LONG ? mq::ToastLength::Long
                                                                                  : mq::ToastLength::Short);
}
