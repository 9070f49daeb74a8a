#pragma once
// One slot of a reward strip: a card tier's icon and its count, written "x" and the number.

#include "platform/core/handle.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

struct RewardElements {
    mq::Ref<mq::Image> rwdImage;
    mq::Ref<mq::Text> rwdAmountText;
};
