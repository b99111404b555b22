/*
 * Drives the host's main window through opening, showing at a saved placement and closing, and
 * checks the placement record that results. The window tests replace the file by a store in
 * memory, whose slot belongs to the test: filled beforehand it acts as an earlier run, and after
 * close() it holds what the window saved. The last test writes and reads a record through the real
 * file store.
 */
#include "main_window.h"
#include "placement_store.h"
#include "window_placement.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>

using namespace tarvo::host;

namespace {
// The window owns the store, but the slot is only borrowed and must outlive the window.
class MemoryPlacementStore : public PlacementStore {
public:
    explicit MemoryPlacementStore(std::optional<QByteArray>* slot) : slot_(slot) {}
    std::optional<QByteArray> read() const override { return *slot_; }
    bool write(const QByteArray& record) override {
        *slot_ = record;
        return true;
    }

private:
    std::optional<QByteArray>* slot_;
};

// The slot must have its starting value before this call, as the window may read the store from
// here on.
std::unique_ptr<MainWindow> windowOver(std::optional<QByteArray>* slot) {
    auto window = std::make_unique<MainWindow>(std::make_unique<MemoryPlacementStore>(slot));
    window->attachContent(new QLabel("content"));
    return window;
}
}  // namespace

TEST(MainWindow, OpensHiddenWithTheTitleCentredInTheWorkArea) {
    std::optional<QByteArray> saved;
    auto window = windowOver(&saved);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), u"ترفو - Tarvo"_s);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(window->geometry())) << "capped to the work area";
    // One pixel of slack, since the centre of a rectangle is rounded to whole pixels.
    EXPECT_LE(std::abs(window->geometry().center().x() - area.center().x()), 1);
}

TEST(MainWindow, FirstShowIsMaximisedAndClosingSavesThePlacement) {
    std::optional<QByteArray> saved;
    auto window = windowOver(&saved);
    window->showAtSavedPlacement();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    window->close();
    ASSERT_TRUE(saved.has_value());
    const auto record = unpackPlacement(*saved);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->length, 44u);
    EXPECT_EQ(record->showCommand, quint32(WindowPlacementRecord::maximized));
}

TEST(MainWindow, RestoresASavedNormalPlacementOnce) {
    const QRect normal(40, 30, 500, 400);
    std::optional<QByteArray> saved = packPlacement(placementOf(normal, false, false));
    auto window = windowOver(&saved);
    window->showAtSavedPlacement();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), normal);
    window->showAtSavedPlacement();  // a second first-frame signal changes nothing
    EXPECT_EQ(window->geometry(), normal);
    window->close();
    // Closing saves the same rectangle again, so the placement does not drift from run to run.
    EXPECT_EQ(unpackPlacement(*saved)->normalRect(), normal);
}

TEST(MainWindow, AnUnusableSavedValueShowsMaximised) {
    // Cut to 40 bytes, fewer than the 44 the record gives as its own length, so it cannot be read
    // as a whole one.
    std::optional<QByteArray> saved = packPlacement(placementOf(QRect(40, 30, 500, 400), false, false)).left(40);
    auto window = windowOver(&saved);
    window->showAtSavedPlacement();
    EXPECT_TRUE(window->isMaximized());
}

TEST(FilePlacementStore, WritesAndReadsTheRecord) {
    QTemporaryDir dir;
    // The folder "nested" does not exist yet, so write() has to create it.
    FilePlacementStore store(dir.filePath("nested/placement.bin"));
    // Reading before the first write gives no value, which differs from an empty record.
    EXPECT_FALSE(store.read().has_value());
    const QByteArray record = packPlacement(placementOf(QRect(1, 2, 3, 4), false, true));
    EXPECT_TRUE(store.write(record));
    EXPECT_EQ(store.read(), record);
}
