/*
 * Checks that surnameFirst puts the first word last, after the rest of the name, and leaves a lone
 * word followed by a space.
 */
#include "model/PlayerName.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

TEST(PlayerName, SurnameFirst) {
    EXPECT_EQ(PlayerName::surnameFirst(QStringLiteral("Ab De Villiers")),
              QStringLiteral("De Villiers Ab"));
    EXPECT_EQ(PlayerName::surnameFirst(QStringLiteral("John Smith")), QStringLiteral("Smith John"));
    EXPECT_EQ(PlayerName::surnameFirst(QStringLiteral("Cher")), QStringLiteral("Cher "));
}
