/*
 * Saves bytes through a fake file chooser and compares the reported outcome with what is on disk.
 * The fake platform records each dialog request and answers with the path set on it, or as
 * cancelled while none is set, so the order of steps within a test matters.
 */
#include "core/printing/download_file.h"

#include "framework/async/wait_for_task.h"
#include "support/fake_file_selection.h"
#include "support/qt_printers.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Gives empty bytes for a file that cannot be opened, so a missing file looks like an empty one;
// absence is checked with QFile::exists instead.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DownloadFileTest, OffersOnlyTheNamesOwnTypeInLowerCase) {
    // Only what follows the last dot counts, so "archive.tar.gz" offers GZ. A name with nothing
    // before its only dot, or nothing after it, offers no filter.
    const std::pair<const char*, QStringList> cases[] = {
        {"tarvo-shipments-2025-03-10.xlsx", {u"XLSX (*.xlsx)"_s}},
        {"REPORT.XLSX", {u"XLSX (*.xlsx)"_s}},
        {"archive.tar.gz", {u"GZ (*.gz)"_s}},
        {"template", {}},
        {".xlsx", {}},
        {"template.", {}},
    };
    for (const auto& [name, filters] : cases) EXPECT_EQ(saveFiltersFor(QString::fromUtf8(name)), filters) << name;
}

TEST(DownloadFileTest, TellsWhetherTheFileWasSavedCancelledOrEmpty) {
    ScopedFakePlatform platform;
    ScopedLanguage english(u"en"_s);
    QTemporaryDir folder;
    const QString target = folder.filePath(u"out.xlsx"_s);
    const QByteArray bytes("PK\x03\x04 workbook");

    EXPECT_EQ(waitForTask(downloadFile(bytes, u"../Report 2025.XLSX"_s)), FileSaveOutcome::cancelled);
    ASSERT_EQ(platform.fileSelection().calls().size(), 1);
    const FileDialogRequest& asked = platform.fileSelection().calls().front().request;
    EXPECT_EQ(asked.title, u"Save File"_s);
    // The suggested name keeps no path separator, so it cannot point out of the chosen folder.
    EXPECT_EQ(asked.suggestedName, u"_Report 2025.XLSX"_s);
    EXPECT_EQ(asked.nameFilters, QStringList{u"XLSX (*.xlsx)"_s});
    EXPECT_FALSE(QFile::exists(target));

    platform.fileSelection().setSaveFile(target);
    EXPECT_EQ(waitForTask(downloadFile({}, u"empty.xlsx"_s)), FileSaveOutcome::empty);
    EXPECT_FALSE(QFile::exists(target));  // a chosen path gets no empty file

    EXPECT_EQ(waitForTask(downloadFile(bytes, u"report.xlsx"_s)), FileSaveOutcome::saved);
    EXPECT_EQ(fileBytes(target), bytes);
    EXPECT_EQ(waitForTask(downloadFile("newer", u"report.xlsx"_s)), FileSaveOutcome::saved);
    EXPECT_EQ(fileBytes(target), QByteArray("newer"));  // an existing file is replaced

    // The folder "missing" is never created, so the write fails, which is reported by an exception
    // and not by an outcome.
    platform.fileSelection().setSaveFile(folder.filePath(u"missing/out.xlsx"_s));
    EXPECT_THROW(waitForTask(downloadFile(bytes, u"report.xlsx"_s)), FileWriteError);
}

TEST(DownloadFileTest, TitlesTheDialogInTheInterfaceLanguage) {
    ScopedFakePlatform platform;
    // No language is set here, so the title comes in the default one, Arabic.
    waitForTask(downloadFile("x", u"a.xlsx"_s));
    EXPECT_EQ(platform.fileSelection().calls().front().request.title, u"حفظ الملف"_s);
}

}  // namespace
}  // namespace tarvo
