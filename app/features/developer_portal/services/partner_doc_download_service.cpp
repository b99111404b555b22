/*
 * Hands generated API documents to the user as files, with the clipboard as the fallback. The
 * download methods, and the offer methods that launch them with no caller waiting, end in
 * saveFile(), which asks for a path, writes on another thread and reports by snackbar. Its outcome
 * travels in two flags, `saved` and `failed`; both false means the dialog was cancelled.
 */
#include "features/developer_portal/services/partner_doc_download_service.h"

#include "core/localization/app_localization_context.h"
#include "core/printing/file_writing.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/developer_portal/data/partner_api_address.h"
#include "features/developer_portal/services/docs_clipboard.h"
#include "features/developer_portal/services/partner_documents.h"
#include "framework/async/launch.h"
#include "framework/async/run_off_thread.h"
#include "framework/platform/platform_registrar.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

constexpr std::chrono::milliseconds noticeTime{3000};

// {"yaml", "yml"} gives "YAML (*.yaml *.yml)"; value(0) yields an empty name for an empty list
// instead of reading past its end.
QString filterFor(const QStringList& extensions) {
    QStringList patterns;
    for (const QString& extension : extensions) patterns.append(u"*."_s + extension);
    return extensions.value(0).toUpper() + u" ("_s + patterns.join(u' ') + u')';
}

}  // namespace

QCoro::Task<bool> PartnerDocDownloadService::downloadOpenApiYaml(QWidget* context) {
    co_return co_await saveFile({u"yaml"_s, u"yml"_s}, PartnerDocuments::openApiDocument(), context,
                                PartnerDocuments::openApiFileName());
}

QCoro::Task<bool> PartnerDocDownloadService::downloadPostmanCollection(QWidget* context) {
    co_return co_await saveFile({u"json"_s}, PartnerDocuments::postmanCollection(), context,
                                PartnerDocuments::postmanFileName());
}

void PartnerDocDownloadService::offerOpenApiYaml(QWidget* context) {
    // The page is a parameter and not a capture: parameters are copied into the coroutine's frame,
    // while captures would die with this temporary lambda.
    launch([](QWidget* page) -> QCoro::Task<> { co_await downloadOpenApiYaml(page); }(context), "Saving the OpenAPI document");
}

void PartnerDocDownloadService::offerPostmanCollection(QWidget* context) {
    launch([](QWidget* page) -> QCoro::Task<> { co_await downloadPostmanCollection(page); }(context),
           "Saving the Postman collection");
}

void PartnerDocDownloadService::copyToClipboard(QWidget* context, const QString& label) {
    DocsClipboard::copyWithNotice(context, PartnerApiAddress::baseUrl(),
                                  trText(u"اتنسخ "_s + label, u"Copied "_s + label + u" to clipboard"_s));
}

// The strings are taken by value because the coroutine still needs them after it has been
// suspended.
QCoro::Task<bool> PartnerDocDownloadService::saveFile(QStringList extensions, QString content, QWidget* context,
                                                      QString fileName) {
    QPointer<QWidget> page(context);
    bool saved = false;
    bool failed = false;
    try {
        FileDialogRequest request;
        request.parent = context;
        request.title = trText(u"تحميل "_s + fileName, u"Download "_s + fileName);
        request.suggestedName = fileName;
        request.nameFilters = {filterFor(extensions)};
        // These bytes are moved into the writing job, while `content` stays whole for the
        // clipboard fallback.
        QByteArray bytes = content.toUtf8();
        const std::optional<QString> path = co_await platformRegistrar().fileSelection().pickSaveFile(request);
        if (path) {
            failed = !co_await runOffThread([path = *path, bytes = std::move(bytes)] { return writeFileWhole(path, bytes); });
            saved = !failed;
        }
    } catch (...) {
        // An exception from the dialog or the write ends in the same fallback as a write that
        // returns false.
        failed = true;
    }
    // The pointer turns null if the page is destroyed during an await; a file already written is
    // still reported as true.
    if (!page) co_return saved;
    if (failed) {
        DocsClipboard::put(content);
        AppSnackbars::show(page, trText(u"محتوى "_s + fileName + u" اتنسخ"_s, u"Copied "_s + fileName + u" contents to clipboard"_s),
                           AppFeedbackKind::copied, noticeTime);
        co_return false;
    }
    if (saved)
        AppSnackbars::show(page, trText(u"تم بدء تحميل الملف: "_s + fileName, u"Download started: "_s + fileName),
                           AppFeedbackKind::success, noticeTime);
    co_return saved;
}

}  // namespace tarvo
