#pragma once

#include "framework/view/view.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

class QStackedLayout;

namespace tarvo {

class AppIconButton;
class PdfFailureView;
enum class PrintOutcome;

// Ready PDF bytes in the platform's viewer, with its print action. When the viewer cannot read them
// it shows the preview failure, whose retry asks the owner for a fresh viewer of the same bytes.
class PdfBytesPreview : public View {
    Q_OBJECT
public:
    // Opens the viewer's libraries in the pool, so the first preview need not wait for them; once.
    static void openViewerAhead();

    PdfBytesPreview(QByteArray bytes, QString documentName, int key, std::optional<qreal> maxPageWidth,
                    std::function<void()> onRetry, QWidget* parent = nullptr);
    ~PdfBytesPreview() override;

    int key() const { return key_; }
    bool isBroken() const;
    // Sends the bytes to the system's print dialog; a failure is also told in a snackbar.
    QCoro::Task<PrintOutcome> print();

private:
    QCoro::Task<> loadDocument();

    QByteArray bytes_;
    QString documentName_;
    int key_;
    QStackedLayout* stack_;
    QWidget* viewer_;
    QObject* document_ = nullptr;  // once opened
    QWidget* pdfView_;  // null when the viewer's module is missing
    int relaidOutForWidth_ = -1;
    AppIconButton* printButton_;
    PdfFailureView* failure_;
};

}  // namespace tarvo
