#pragma once

#include <QtWidgets/QWidget>
#include <memory>

namespace tarvo::host {

class PlacementStore;

// The program's one top-level window. It opens hidden, centred and sized for its monitor, holds the
// app's root view as its content, is shown at the saved placement once the app's first frame is ready,
// and saves its placement when it closes.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(std::unique_ptr<PlacementStore> store, QWidget* parent = nullptr);
    ~MainWindow() override;

    static QString title();
    void attachContent(QWidget* content);
    // Runs once; later calls do nothing.
    void showAtSavedPlacement();
    // Restored when minimised, raised and given the focus; nothing before the window was first shown.
    void comeForward();
    QWidget* content() const { return content_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void placeForScreen();
    static QList<QRect> monitorsInRecordPixels();
    void savePlacement();

    std::unique_ptr<PlacementStore> store_;
    QWidget* content_ = nullptr;
    bool shownOnce_ = false;
    bool placementSaved_ = false;
};

}  // namespace tarvo::host
