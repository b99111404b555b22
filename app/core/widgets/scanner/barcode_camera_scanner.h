#pragma once

#include <QtCore/QObject>
#include <QtCore/QStringList>

class QWidget;

namespace tarvo {

// A camera that reads barcodes (back camera, torch off, duplicates suppressed). The desktop has none;
// the scanner dialog then offers only the typed code.
class BarcodeCameraScanner : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The live picture, filling its box; owned by `parent`.
    virtual QWidget* createPreview(QWidget* parent) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void toggleTorch() = 0;
    virtual void switchCamera() = 0;

signals:
    // The raw values of the barcodes of one capture, in the order detected.
    void captured(const QStringList& rawValues);
    // The camera cannot be used (no permission, no camera, scanning unsupported).
    void failed();
};

}  // namespace tarvo
