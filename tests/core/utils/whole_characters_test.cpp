/*
 * Runs one table of limits through both helpers, the length that may be kept and the text with its
 * ellipsis, with every limit counted in UTF-16 units.
 */
#include "core/utils/whole_characters.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(WholeCharacters, ACutNeverSplitsASurrogatePair) {
    const QString emoji = u"😀"_s;  // two UTF-16 units
    struct Case {
        const char* name;
        QString text;
        qsizetype most;
        qsizetype length;
        QString shortened;
    };
    // In "ab😀c" the emoji fills units 2 and 3, so a limit of 3 falls inside it and drops back to
    // 2, while 4 keeps the pair.
    const Case cases[] = {
        {"short enough", u"شحنة"_s, 4, 4, u"شحنة"_s},
        {"cut between letters", u"شحنة"_s, 2, 2, u"شح…"_s},
        {"pair across the cut", u"ab"_s + emoji + u"c"_s, 3, 2, u"ab…"_s},
        {"pair just before the cut", u"ab"_s + emoji + u"c"_s, 4, 4, u"ab"_s + emoji + u"…"_s},
        {"the pair is all there is room for", emoji + u"x"_s, 1, 0, u"…"_s},
        {"no room", u"abc"_s, 0, 0, u"…"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wholeCharactersLength(c.text, c.most), c.length);
        EXPECT_EQ(shortenedText(c.text, c.most), c.shortened);
    }
}
