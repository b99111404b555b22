/*
 * Tests when a session answer counts as connected, looking at the top level and then inside data.
 */
#include "core/models/whatsapp_session_status.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(WhatsAppSessionStatus, ConnectedByFlagOrLiveStateAtTheTopOrInData) {
    // The flag counts only as a boolean, so the text "true" does not connect. State words match in
    // any case. A null status is passed over, but "closed" at the top settles the answer even if
    // data says "open".
    const std::pair<const char*, bool> cases[] = {
        {R"({"connected":true})", true},
        {R"({"data":{"connected":true}})", true},
        {R"({"status":"OPEN"})", true},
        {R"({"state":"ready"})", true},
        {R"({"data":{"status":"Connected"}})", true},
        {R"({"status":"closed","data":{"status":"open"}})", false},  // the top level is read first
        {R"({"status":"closed","data":{"state":"open"}})", false},  // the first state present decides
        {R"({"status":null,"data":{"state":"OPEN"}})", true},
        {R"({"status":"connecting"})", false},
        {R"({"connected":"true"})", false},
        {R"({"connected":"true","status":"qr"})", false},
        {R"({"data":[{"connected":true}]})", false},
        {R"([])", false},
        {R"({})", false},
    };
    for (const auto& [status, connected] : cases) {
        SCOPED_TRACE(status);
        EXPECT_EQ(isWhatsAppSessionConnected(Json::parse(status)), connected);
    }
}
