#pragma once
// A pool of reusable list rows made from one template: rows go back to the pool
// instead of being destroyed, and new rows alternate in shade.

#include "platform/core/component.h"
#include "platform/core/enum.h"
#include "platform/scene/template.h"

#include <string_view>
#include <vector>

class SimpleObjectPool;

/// Marks a row with the pool that made it.
class PooledObject : public mq::Component {
public:
    mq::Ref<SimpleObjectPool> pool;
};

class SimpleObjectPool : public mq::Component {
public:
    /// The row template (authored).
    const mq::Template* prefab = nullptr;

    /// A parked row, else (with initPool) a new one; null ("Pool Is full" logged) otherwise.
    /// The row is detached to the scene root and activated.
    mq::Object* GetObject(bool initPool);
    /// Parks a row of this pool; a row of another pool is destroyed.
    void ReturnObject(mq::Object& toReturn);
    void describe(mq::Fields& f) override;

private:
    bool toggle = false;
    std::vector<mq::Ref<mq::Object>> inactiveInstances;
};

/// A platform toast, for code and for buttons.
class AndroidToast : public mq::Component {
public:
    MQ_NESTED_ENUM(Length, LENGTH_LONG, LENGTH_SHORT)
    static AndroidToast* Instance();
    void onCreate() override;
    void onDestroy() override;
    void ShowAndroidToast(std::string_view toastText, int length);
    void OnShowToastClicked(std::string_view toastText, int length) { ShowAndroidToast(toastText, length); }
};
