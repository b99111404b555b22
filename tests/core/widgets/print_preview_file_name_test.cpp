/*
 * Checks that a document title is turned into a bare file name, without folders or characters that
 * file systems refuse, and that Arabic titles survive.
 */
#include "core/printing/safe_file_name.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(SafeFileNameTest, ReducesDataToABareFileName) {
    struct Case {
        const char* given;
        const char* expected;
    };
    // Input with nothing usable left becomes "document". Reserved Windows device names get an
    // underscore in front, even with an extension, but only on a full match: "CON" changes,
    // "CONSOLE" does not.
    const Case cases[] = {
        {"AWB 12345", "AWB 12345"},
        {"Runsheet/2024\\May", "Runsheet_2024_May"},
        {"../../etc/passwd", "_._etc_passwd"},
        {"a<b>c:d\"e|f?g*h", "a_b_c_d_e_f_g_h"},
        {"line\nbreak\ttab", "line_break_tab"},
        {"..", "document"},
        {"  . trailing. ", "trailing"},
        {"", "document"},
        {"///", "document"},
        {"CON", "_CON"},
        {"lpt1.pdf", "_lpt1.pdf"},
        {"COM0", "COM0"},
        {"CONSOLE", "CONSOLE"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(safeFileName(QString::fromUtf8(c.given)), QString::fromUtf8(c.expected)) << c.given;
    }
}

TEST(SafeFileNameTest, KeepsArabicTitles) {
    EXPECT_EQ(safeFileName(QStringLiteral("بوليصة شحن")), QStringLiteral("بوليصة شحن"));
}

}  // namespace
}  // namespace tarvo
