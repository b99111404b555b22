/*
 * Checks how a title becomes a file name and how a PDF is saved under it. The first two tests feed
 * text straight to safeFileName; the last runs savePdfCopy against a fake file selection, which
 * records the name offered and supplies the target, and so leads the save to its cancelled, saved
 * and failed outcomes.
 */
#include "core/printing/pdf_file_saving.h"
#include "core/printing/safe_file_name.h"

#include "framework/async/wait_for_task.h"
#include "support/fake_file_selection.h"
#include "support/qt_printers.h"
#include "support/scoped_fake_platform.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// In "../../etc/passwd" the leading dots go, the slashes become underscores and the inner double
// dot shrinks to one, giving "_._etc_passwd". A name with nothing usable left becomes "document".
// A device name gets a prefix even when an extension follows, but COM0 does not count as one.
TEST(SafeFileNameTest, ReducesDataToABareFileName) {
    struct Case {
        const char* given;
        const char* expected;
    };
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
    EXPECT_EQ(safeFileName(u"بوليصة شحن"_s), u"بوليصة شحن"_s);
}

TEST(SavePdfCopyTest, OffersASafeNameAndWritesTheWholeDocumentOrTellsWhy) {
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    const QByteArray pdf("%PDF-1.4\n%%EOF\n");

    EXPECT_EQ(waitForTask(savePdfCopy(nullptr, pdf, u"Runsheet ../May"_s)), PdfSaveOutcome::cancelled);
    // With no target set, the fake selection ends in a cancelled save. The size is asserted
    // because front() needs an element.
    ASSERT_EQ(platform.fileSelection().calls().size(), 1);
    EXPECT_EQ(platform.fileSelection().calls().front().request.suggestedName, u"Runsheet ._May.pdf"_s);

    const QString target = folder.filePath(u"out.pdf"_s);
    platform.fileSelection().setSaveFile(target);
    EXPECT_EQ(waitForTask(savePdfCopy(nullptr, pdf, u"AWB"_s)), PdfSaveOutcome::saved);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), pdf);

    // The folder "missing" is not created, so the target cannot be opened for writing.
    platform.fileSelection().setSaveFile(folder.filePath(u"missing/out.pdf"_s));
    EXPECT_EQ(waitForTask(savePdfCopy(nullptr, pdf, u"AWB"_s)), PdfSaveOutcome::failed);
}

}  // namespace
}  // namespace tarvo
