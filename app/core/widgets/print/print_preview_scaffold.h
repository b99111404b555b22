#pragma once

#include "core/services/printer_service/print_preview_meta.h"
#include "framework/view/view.h"

#include <QtCore/QByteArray>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class ThemedText;

// The full-screen page every printed document is previewed in: the title with "Download PDF" and
// close, the strip of paper format, copies and pages, and the document view the builder returns,
// centred and no wider than suits the paper. The document view reports its bytes through the
// callback it is given; the page can download them while it holds them.
class PrintPreviewScaffold : public View {
    Q_OBJECT
public:
    using BytesCallback = std::function<void(const QByteArray&)>;
    using PreviewBuilder = std::function<QWidget*(BytesCallback onBytesChanged)>;

    PrintPreviewScaffold(QString title, PrintPreviewMeta meta, const PreviewBuilder& previewBuilder,
                         QWidget* parent = nullptr);

    // The widest the preview may be for a paper format; none for A4 and the multi-up sheets.
    static std::optional<int> previewMaxWidthFor(const QString& paperSize);

    const QByteArray& bytes() const { return bytes_; }
    bool canDownload() const { return !bytes_.isEmpty(); }
    // Saves the bytes held as title + ".pdf" and tells how it went.
    QCoro::Task<> download();

protected:
    void retranslateUi() override;

private:
    void onBytesChanged(const QByteArray& bytes);

    QString title_;
    PrintPreviewMeta meta_;
    QByteArray bytes_;
    ThemedText* titleText_;
    AppButton* download_;
};

}  // namespace tarvo
