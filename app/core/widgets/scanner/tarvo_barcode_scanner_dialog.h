#pragma once

#include "core/widgets/scanner/barcode_camera_scanner.h"
#include "core/widgets/scanner/barcode_scan_completion.h"
#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;

namespace tarvo {

// The tooltips of the torch and camera-switch buttons where a page gives them in both languages; the
// dialog's own Arabic ones otherwise.
struct ScannerActionTexts {
    TextSource torch;
    TextSource switchCamera;
};

// The content of the shared scanning dialog: the camera box (the camera's picture, or the camera error
// view when there is no usable camera), the instructions and a field for typing the code. It closes the
// dialog holding it with the first non-blank code; it neither validates nor looks the code up. Its own
// texts are Arabic in both languages.
class TarvoBarcodeScannerDialog : public View {
    Q_OBJECT
public:
    static QString illustrationPath();

    // The content width and camera box height for a view of that width.
    static QSize cameraBoxFor(int viewWidth);

    TarvoBarcodeScannerDialog(const QString& instructions, std::unique_ptr<BarcodeCameraScanner> scanner,
                              int viewWidth, QWidget* parent = nullptr);
    ~TarvoBarcodeScannerDialog() override;

    // The torch, camera-switch and cancel actions of the dialog, in that order.
    QList<QWidget*> createActions(const ScannerActionTexts& texts = {});

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void complete(const std::optional<QString>& code);
    void showCameraError();

    std::unique_ptr<BarcodeCameraScanner> scanner_;
    BarcodeScanCompletion completion_;
    QWidget* cameraBox_;
    QLineEdit* manualField_;
    bool cameraStarted_ = false;
};

// Opens the scanning dialog over the context's window; completes with the trimmed code, or nothing when
// cancelled. Without a camera scanner (the desktop) the code is typed.
QCoro::Task<std::optional<QString>> showTarvoBarcodeScanner(QWidget* context, const QString& instructions,
                                                            const QString& title,
                                                            std::unique_ptr<BarcodeCameraScanner> scanner = {},
                                                            ScannerActionTexts texts = {});

}  // namespace tarvo
