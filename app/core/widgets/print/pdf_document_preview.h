#pragma once

#include "framework/view/view.h"

#include <QtCore/QByteArray>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class QStackedLayout;

namespace tarvo {

class AppLoadingView;
class PdfBytesPreview;
class PdfFailureView;

// Generates a document's PDF bytes without blocking the window and shows them in the platform's
// viewer. Only the latest run's result is shown; a run that finishes after a retry or after the view
// is gone is dropped.
class PdfDocumentPreview : public View {
    Q_OBJECT
public:
    using PdfProducer = std::function<QCoro::Task<QByteArray>()>;

    PdfDocumentPreview(PdfProducer buildPdf, const QString& documentName, QWidget* parent = nullptr,
                       std::chrono::milliseconds limit = std::chrono::seconds(20));
    ~PdfDocumentPreview() override;

    static bool looksLikePdf(const QByteArray& bytes);

    // The widest a page is drawn; none fills the width offered.
    void setMaxPageWidth(std::optional<qreal> width);
    // Starts a fresh run (the first starts when the view is first shown); an earlier run still going
    // is forgotten.
    void generate();

    bool isLoading() const { return loading_; }
    bool hasFailed() const { return failed_; }
    // Why the latest run failed (its error, a time-out, or bytes that are not a PDF); none otherwise.
    std::exception_ptr failure() const { return failure_; }
    // The bytes arrived but the viewer could not show them.
    bool isPreviewBroken() const;
    const QByteArray& bytes() const { return bytes_; }
    // The viewer of the bytes held, none while generating or after a failure.
    PdfBytesPreview* bytesPreview() const;

signals:
    // The new bytes once ready, and empty bytes when a new run drops the ones held.
    void bytesChanged(const QByteArray& bytes);
    // The latest run ended without a document.
    void generationFailed(std::exception_ptr failure);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> runGeneration(int run);
    void showBytes(const QByteArray& bytes);
    void showFailure(std::exception_ptr failure);
    void showPreview();
    void dropBytesPreview();

    PdfProducer buildPdf_;
    QString documentName_;
    std::chrono::milliseconds limit_;
    std::optional<qreal> maxPageWidth_;
    QByteArray bytes_;
    bool loading_ = true;
    bool failed_ = false;
    std::exception_ptr failure_;
    int generation_ = 0;
    int previewKey_ = 0;
    QStackedLayout* stack_;
    AppLoadingView* loadingView_;
    PdfFailureView* generationFailure_;
    QPointer<PdfBytesPreview> bytesPreview_;
};

}  // namespace tarvo
