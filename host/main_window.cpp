#include "main_window.h"

#include "placement_store.h"
#include "window_geometry.h"
#include "window_placement.h"
#include "windows_integration.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QVBoxLayout>

namespace tarvo::host {

MainWindow::MainWindow(std::unique_ptr<PlacementStore> store, QWidget* parent)
    : QWidget(parent), store_(std::move(store)) {
    setWindowTitle(title());
    setObjectName("main_window");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    placeForScreen();
#ifdef Q_OS_WIN
    applyTitleBarTheme(winId());
#endif
}

MainWindow::~MainWindow() {
    if (shownOnce_) savePlacement();
}

QString MainWindow::title() { return u"ترفو - Tarvo"_s; }

// The geometry rules work in physical pixels, as the system does; Qt places windows in
// device-independent pixels, so the result is converted back with the screen's ratio. The frame the
// system draws is known once the native window exists, before it is shown.
void MainWindow::placeForScreen() {
    QScreen* screen = QGuiApplication::screenAt(mainWindowOrigin);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        setGeometry(QRect(mainWindowOrigin, mainWindowLogicalSize));
        return;
    }
    create();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const double ratio = screen->devicePixelRatio();
    const QRect available = screen->availableGeometry();
    const QRect physicalArea(0, 0, int(available.width() * ratio), int(available.height() * ratio));
    const QRect physical = initialWindowGeometry(96.0 * ratio, physicalArea, frame * ratio);
    setGeometry(QRect(available.left() + int(physical.x() / ratio), available.top() + int(physical.y() / ratio),
                      int(physical.width() / ratio), int(physical.height() / ratio)));
}

void MainWindow::comeForward() {
    if (!shownOnce_) return;  // it comes forward by itself once the first frame is ready
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void MainWindow::attachContent(QWidget* content) {
    content_ = content;
    layout()->addWidget(content);
    content->setFocus();
}

void MainWindow::showAtSavedPlacement() {
    if (shownOnce_) return;
    shownOnce_ = true;
    const auto saved = store_->read();
    const auto record = usablePlacement(saved, monitorsInRecordPixels());
    if (!record) {
        showMaximized();
        return;
    }
    WindowPlacementRecord restored = *record;
    restored.showCommand = restoredShowCommand(*record);
#ifdef Q_OS_WIN
    if (applyNativePlacement(winId(), packPlacement(restored))) return;
    showMaximized();
#else
    setGeometry(*restored.normalRect());
    if (restored.showCommand == WindowPlacementRecord::maximized)
        showMaximized();
    else
        showNormal();
#endif
}

// The saved record is the system's own placement on Windows, in physical pixels; elsewhere it is made
// from Qt's geometry, in Qt's scaled pixels. The monitors it is checked against are taken in the same.
QList<QRect> MainWindow::monitorsInRecordPixels() {
    QList<QRect> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
#ifdef Q_OS_WIN
        monitors.append(physicalScreenRect(screen->geometry(), screen->devicePixelRatio()));
#else
        monitors.append(screen->geometry());
#endif
    }
    return monitors;
}

void MainWindow::savePlacement() {
    if (placementSaved_) return;
    placementSaved_ = true;
#ifdef Q_OS_WIN
    if (const auto native = captureNativePlacement(winId())) store_->write(*native);
#else
    const Qt::WindowStates state = windowState();
    store_->write(packPlacement(
        placementOf(normalGeometry(), state.testFlag(Qt::WindowMinimized), state.testFlag(Qt::WindowMaximized))));
#endif
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (shownOnce_) savePlacement();
    QWidget::closeEvent(event);
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (eventType == "windows_generic_MSG" && isColorizationChange(message)) applyTitleBarTheme(winId());
    return QWidget::nativeEvent(eventType, message, result);
}

}  // namespace tarvo::host
