/*
 * Checks from a small table how a hub's place line is worded, and the text for a hub that could
 * not be added.
 */
#include "features/branches/data/models/hub.h"
#include "features/operations/presentation/hubs/hub_texts.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(HubTexts, ThePlaceLineNamesTheCodeOnlyWhenThereIsOne) {
    const struct {
        const char* name;
        // Empty and missing codes both give the city alone, with no bullet left behind it.
        std::optional<QString> code;
        QString line;
    } cases[] = {
        {"a code", u"NC"_s, u"Cairo • NC"_s},
        {"an empty code", u""_s, u"Cairo"_s},
        {"no code", std::nullopt, u"Cairo"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hubPlaceLine(Hub{.id = 1, .name = u"Nasr City"_s, .code = c.code, .city = u"Cairo"_s}), c.line);
    }
    EXPECT_EQ(hubNotAddedText(u"code taken"_s), u"الفرع متضافش: code taken"_s);
}
