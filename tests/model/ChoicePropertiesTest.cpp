#include "model/ChoiceProperties.h"

#include <gtest/gtest.h>

using onymix::gui::ChoiceProperties;
using onymix::utils::WuXing;

TEST(ChoiceProperties, ElementOrdinalsOutsideTheRangeStoreNone) {
    const ChoiceProperties oneCharacter(3, 4, 0, 0);
    EXPECT_EQ(oneCharacter.strokes1, 3);
    EXPECT_EQ(oneCharacter.wuxing1, WuXing::Earth);
    EXPECT_EQ(oneCharacter.strokes2, 0);
    EXPECT_EQ(oneCharacter.wuxing2, WuXing::Gold);

    const ChoiceProperties twoCharacters(3, 7, 5, 2);
    EXPECT_EQ(twoCharacters.wuxing1, std::nullopt);
    EXPECT_EQ(twoCharacters.strokes2, 5);
    EXPECT_EQ(twoCharacters.wuxing2, WuXing::Water);
}
