#pragma once

#include "framework/view/view.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>

class QPdfDocument;
class QPdfView;
class QStackedLayout;

namespace tarvo {

class AppErrorView;
class AppLoadingView;
enum class PrintOutcome;

// Generates a document's PDF bytes without blocking the window, shows them, and prints or saves them
// through the platform. Only the latest run's result is shown; a run that finishes after a retry or
// after the view is gone is dropped.
class PdfDocumentPreview : public View {
    Q_OBJECT
public:
    using PdfProducer = std::function<QCoro::Task<QByteArray>()>;
    enum class SaveOutcome { saved, cancelled, failed, nothingToSave };

    PdfDocumentPreview(PdfProducer buildPdf, const QString& documentName, QWidget* parent = nullptr,
                       std::chrono::milliseconds limit = std::chrono::seconds(20));
    ~PdfDocumentPreview() override;

    static bool looksLikePdf(const QByteArray& bytes);

    // Starts a fresh run; an earlier run still going is forgotten.
    void generate();

    bool isLoading() const { return loading_; }
    bool hasFailed() const { return failed_; }
    // The bytes arrived but the viewer could not show them.
    bool isPreviewBroken() const;
    const QByteArray& bytes() const { return bytes_; }
    QString suggestedFileName() const;

    QCoro::Task<PrintOutcome> print();
    QCoro::Task<SaveOutcome> saveCopy();

signals:
    void bytesChanged(const QByteArray& bytes);

protected:
    void retranslateUi() override;

private:
    QCoro::Task<> runGeneration(int run);
    void showBytes(const QByteArray& bytes);
    void showFailure();
    void showPreview();

    PdfProducer buildPdf_;
    QString documentName_;
    std::chrono::milliseconds limit_;
    QByteArray bytes_;
    bool loading_ = true;
    bool failed_ = false;
    int generation_ = 0;
    QStackedLayout* stack_;
    AppLoadingView* loadingView_;
    QPdfDocument* document_;
    QPdfView* pdfView_;
    AppErrorView* errorView_;
    AppErrorView* previewFailure_;
};

}  // namespace tarvo
