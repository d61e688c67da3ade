/*
 * Checks that categories 1 to 20 map to letters A to T, that 0, 21 and -1 map to an empty string,
 * and that the maximum is 20.
 */
#include "library/LibraryDocument.h"

#include "library/LibraryFile.h"

#include <gtest/gtest.h>

namespace {

TEST(LibraryDocument, CategoriesOneToTwentyHaveTheLettersAToT) {
    const struct {
        int category;
        QString letter;
    } cases[] = {{1, "A"}, {2, "B"}, {20, "T"}, {0, ""}, {21, ""}, {-1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(LibraryContent::categoryLetter(c.category), c.letter) << c.category;
    EXPECT_EQ(LibraryFile::maxCategories, 20);
}

} // namespace
