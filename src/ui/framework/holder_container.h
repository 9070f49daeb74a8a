#pragma once
// The data holder behind a screen's holder, for the screens that keep a reference to one.

#include "ui/framework/ui_screen_holder.h"

/// The data holder of the holder a screen keeps; null without a holder or a data holder.
inline model::Container* containerOf(const mq::Ref<UiScreenHolder>& holder) {
    return holder ? holder->Container_Ref() : nullptr;
}
