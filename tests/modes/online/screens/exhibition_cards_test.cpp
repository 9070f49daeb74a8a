// The cards of exhibition sides carry the play attributes that the card rules give them:
// without them every stroke had no power and every bowler no pace.

#include "foundation/card.h"
#include "modes/online/screens/exhibition_setup.h"

#include <gtest/gtest.h>

TEST(ExhibitionCards, EveryCardHasItsPlayAttributes) {
    const auto pool = exhibitionCardPool(MQ_CONTENT_DIR);
    ASSERT_GT(pool.size(), 100u);
    for (const auto& card : pool) {
        ASSERT_TRUE(card && card->id);
        SCOPED_TRACE(*card->id);
        for (int attribute : {card->power, card->shottime, card->ground, card->loft, card->shotaccuracy,
                              card->bowltechnique, card->bowlpace, card->bowlspinswing})
            EXPECT_GT(attribute, 0);
    }
}

TEST(ExhibitionCards, BetterBattersHitHarder) {
    const auto pool = exhibitionCardPool(MQ_CONTENT_DIR);
    long weak = 0, strong = 0, weakCount = 0, strongCount = 0;
    for (const auto& card : pool) {
        if (card->batting < 400) weak += card->power + card->ground + card->loft, ++weakCount;
        if (card->batting >= 700) strong += card->power + card->ground + card->loft, ++strongCount;
    }
    ASSERT_GT(weakCount, 0);
    ASSERT_GT(strongCount, 0);
    EXPECT_GT(strong / strongCount, weak / weakCount);
}
