#include "import/TMatchImport1.h"

#include <gtest/gtest.h>

namespace {
struct TypeCase {
    const char* what;
    int weekday;
    int chosen;
    int innings;
    int maxOvers;
    bool firstClassLike;
    int expected;
};
} // namespace

// The type check of a match page: the weekday proposes a type and the page's innings, overs
// and result line say whether the chosen one fits.
TEST(TMatchImport1, ChecksTheChosenTypeAgainstThePage) {
    using M = TMatchImport1;
    const TypeCase cases[] = {
        {"two innings on a Friday, no result line", Qt::Friday, M::OneDay, 2, 0, false, M::OneDay},
        {"the same page chosen as first class", Qt::Friday, M::FirstClass, 2, 0, false, M::Unknown},
        {"the same page, nothing chosen", Qt::Friday, M::Unknown, 2, 0, false, M::OneDay},
        {"four innings on a Tuesday", Qt::Tuesday, M::FirstClass, 4, 900, true, M::FirstClass},
        {"four innings on a Tuesday, nothing chosen", Qt::Tuesday, M::Unknown, 4, 900, true,
         M::FirstClass},
        {"two short innings with a result line", Qt::Saturday, M::Cup, 2, 40, true, M::Unknown},
        {"two long innings with a result line", Qt::Saturday, M::Cup, 2, 500, true, M::Cup},
        {"two short innings with a result line, Friday", Qt::Friday, M::OneDay, 2, 40, true,
         M::Unknown},
        {"a cup tie on a Sunday", Qt::Sunday, M::Cup, 2, 0, false, M::Cup},
        {"anything else on a Sunday is a friendly", Qt::Sunday, M::Unknown, 2, 0, false,
         M::Friendly},
        {"Thursday with two innings", Qt::Thursday, M::Twenty20Friendly, 2, 0, false,
         M::Twenty20Friendly},
        {"Thursday, nothing chosen", Qt::Thursday, M::Unknown, 2, 0, false, M::Twenty20},
        {"unknown weekday keeps the choice", 0, M::Friendly, 2, 0, false, M::Friendly},
    };
    for (const TypeCase& c : cases) {
        const int proposed = M::ProposeType(c.weekday, c.chosen, c.innings);
        EXPECT_EQ(M::CheckType(c.chosen, proposed, c.firstClassLike, c.innings, c.maxOvers),
                  c.expected)
            << c.what;
    }
}

TEST(TMatchImport1, ReadsTheDateByPosition) {
    EXPECT_EQ(TMatchImport1::ReadDate(u"16/01/2009 14:00"), QDate(2009, 1, 16));
    EXPECT_EQ(TMatchImport1::ReadDate(u"xx/yy/zzzz"), QDate(1970, 1, 1));
    EXPECT_EQ(TMatchImport1::ReadDate(u""), QDate(1970, 1, 1));
    EXPECT_FALSE(TMatchImport1::ReadDate(u"45/13/2009").isValid());
}
