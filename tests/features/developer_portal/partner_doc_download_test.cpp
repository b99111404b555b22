/*
 * Checks how the partner documents are saved through the platform's file dialog and what happens
 * when that fails. A fake or throwing file selection stands in for the dialog, and CopiedTexts
 * collects what would reach the clipboard. The service's result, the file on disk, the copied
 * texts and the toast together tell the outcomes apart: saved, cancelled, copied instead, or page
 * gone. The download calls are coroutines, so each test runs them to the end with waitForTask().
 */
#include "docs_test_files.h"
#include "features/developer_portal/services/partner_doc_download_service.h"
#include "features/developer_portal/services/partner_documents.h"

#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "framework/async/wait_for_task.h"
#include "framework/platform/platform_registrar.h"
#include "support/fake_file_selection.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"

#include <QtCore/QFile>
#include <qcoro/qcorotimer.h>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace tarvo {

namespace {

class ThrowingFileSelection : public FileSelectionPlugin {
public:
    bool isAvailable() const override { return true; }
    // The dialog stays open a moment, as a real one does, then fails.
    QCoro::Task<std::optional<QString>> pickSaveFile(FileDialogRequest) override {
        // Suspending here hands control back to the caller, which lets a test delete the page
        // while the dialog is still open. The exception then reaches the service when the
        // coroutine resumes.
        co_await QCoro::sleepFor(std::chrono::milliseconds(20));
        throw std::runtime_error("no portal for dialogs");
    }
};

SnackbarToast* lastToast(QWidget* page) {
    const QList<SnackbarToast*> toasts = page->window()->findChildren<SnackbarToast*>();
    return toasts.isEmpty() ? nullptr : toasts.last();
}

// An unreadable file gives empty bytes, so a failed save shows up as a difference in content.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Both documents go through the same steps. Name, filter and content change with the case, and the
// Arabic wording of title and toast is built around the file name.
TEST(PartnerDocDownloadService, AChosenLocationGetsTheDocumentByteForByte) {
    ScopedFakePlatform platform;
    ScopedLanguage arabic(u"ar"_s);
    CopiedTexts copied;
    QTemporaryDir dir;
    QWidget page;
    page.show();
    const struct {
        bool openApi;
        QString file;
        QStringList filters;
        QString content;
    } cases[] = {
        {true, u"openapi.yaml"_s, {u"YAML (*.yaml *.yml)"_s}, PartnerDocuments::openApiDocument()},
        {false, u"tarvo_partner_api.postman_collection.json"_s, {u"JSON (*.json)"_s}, PartnerDocuments::postmanCollection()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Set before the download starts, because the fake dialog answers with this path instead
        // of asking anyone.
        platform.fileSelection().setSaveFile(dir.filePath(c.file));
        const bool saved = waitForTask(c.openApi ? PartnerDocDownloadService::downloadOpenApiYaml(&page)
                                                 : PartnerDocDownloadService::downloadPostmanCollection(&page));
        EXPECT_TRUE(saved);
        // Compared as UTF-8 bytes, so a changed line ending or an added byte order mark would
        // fail.
        EXPECT_EQ(fileBytes(dir.filePath(c.file)), c.content.toUtf8());
        const FileDialogRequest& request = platform.fileSelection().calls().last().request;
        EXPECT_EQ(request.title, u"تحميل "_s + c.file);
        EXPECT_EQ(request.suggestedName, c.file);
        EXPECT_EQ(request.nameFilters, c.filters);
        ASSERT_TRUE(lastToast(&page));
        EXPECT_EQ(lastToast(&page)->message(), u"تم بدء تحميل الملف: "_s + c.file);
        EXPECT_EQ(lastToast(&page)->kind(), AppFeedbackKind::success);
    }
    // The clipboard is only the way out after a failure; a successful save must leave it alone.
    EXPECT_TRUE(copied.texts.isEmpty());
    // The Arabic titles of the document are saved unchanged.
    EXPECT_TRUE(fileBytes(dir.filePath(u"openapi.yaml"_s)).contains("\"x-title-ar\": \"إنشاء شحنة\""));
}

TEST(PartnerDocDownloadService, ACancelWritesNothingAndSaysNothing) {
    ScopedFakePlatform platform;
    CopiedTexts copied;
    QWidget page;
    page.show();
    // An empty path is how the dialog reports a cancel. It returns false like a failure, but must
    // not lead to the copy or a toast.
    platform.fileSelection().setSaveFile(std::nullopt);
    EXPECT_FALSE(waitForTask(PartnerDocDownloadService::downloadPostmanCollection(&page)));
    EXPECT_EQ(lastToast(&page), nullptr);
    EXPECT_TRUE(copied.texts.isEmpty());
}

TEST(PartnerDocDownloadService, AFailingDialogOrWriteCopiesTheDocumentInstead) {
    ScopedFakePlatform platform;
    ScopedLanguage english(u"en"_s);
    CopiedTexts copied;
    QWidget page;
    page.show();
    // A folder that does not exist cannot take the file.
    platform.fileSelection().setSaveFile(u"/nonexistent-folder/openapi.yaml"_s);
    // The result is false even though the text was copied: true stands for a written file only.
    EXPECT_FALSE(waitForTask(PartnerDocDownloadService::downloadOpenApiYaml(&page)));
    ASSERT_EQ(copied.texts.size(), 1);
    EXPECT_EQ(copied.texts.first(), PartnerDocuments::openApiDocument());
    ASSERT_TRUE(lastToast(&page));
    EXPECT_EQ(lastToast(&page)->message(), u"Copied openapi.yaml contents to clipboard"_s);
    EXPECT_EQ(lastToast(&page)->kind(), AppFeedbackKind::copied);

    // Takes the place of the fake selection, so now the dialog itself fails instead of the write.
    // Both failures must end in the same copy and the same kind of message.
    platformRegistrar().registerFileSelection(std::make_shared<ThrowingFileSelection>());
    EXPECT_FALSE(waitForTask(PartnerDocDownloadService::downloadPostmanCollection(&page)));
    // The list still holds the first document, so a second entry proves one more copy and no
    // repeats.
    ASSERT_EQ(copied.texts.size(), 2);
    EXPECT_EQ(copied.texts.last(), PartnerDocuments::postmanCollection());
    EXPECT_EQ(lastToast(&page)->message(), u"Copied tarvo_partner_api.postman_collection.json contents to clipboard"_s);
}

TEST(PartnerDocDownloadService, APageClosedDuringTheDialogGetsNoNoticeAndNoCopy) {
    ScopedFakePlatform platform;
    CopiedTexts copied;
    platformRegistrar().registerFileSelection(std::make_shared<ThrowingFileSelection>());
    // On the heap, because the test has to end the page's life before the task is done.
    auto* page = new QWidget;
    // The coroutine runs at once up to the sleep in the throwing dialog, so it is suspended there
    // when the page is deleted on the next line.
    QCoro::Task<bool> task = PartnerDocDownloadService::downloadOpenApiYaml(page);
    delete page;
    // After the dialog fails, the service would normally copy and show a toast on the page. With
    // the page gone it must notice that, touch nothing and return false.
    EXPECT_FALSE(waitForTask(std::move(task)));
    EXPECT_TRUE(copied.texts.isEmpty());
}

TEST(PartnerDocDownloadService, TheBaseAddressCopyNamesItsLabel) {
    ScopedLanguage english(u"en"_s);
    CopiedTexts copied;
    QWidget page;
    page.show();
    // The second argument is the label for the notice, not the text to copy; the text is the
    // partner base address.
    PartnerDocDownloadService::copyToClipboard(&page, u"API Base URL"_s);
    ASSERT_EQ(copied.texts.size(), 1);
    // Only the ending is compared, so the test does not depend on the configured host.
    EXPECT_TRUE(copied.texts.first().endsWith(u"/api/v1/partner"_s));
    EXPECT_EQ(lastToast(&page)->message(), u"Copied API Base URL to clipboard"_s);
    EXPECT_EQ(lastToast(&page)->shownFor(), std::chrono::milliseconds(2000));
}

}  // namespace tarvo
