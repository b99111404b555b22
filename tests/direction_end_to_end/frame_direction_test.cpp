// The program started as the host starts it, in Arabic, the default: the frame is laid out right to left
// from the first window on, and a switch to English mirrors it back.
#include "app_library.h"
#include "core/localization/locale_notifier.h"
#include "core/router/router_provider.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "main_window.h"
#include "native_plugins.h"
#include "placement_store.h"
#include "plugins/file_secure_storage.h"
#include "support/fake_backend.h"
#include "support/gallery.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QTableView>

using namespace tarvo;

namespace {

void showWindow(void* window) { static_cast<host::MainWindow*>(window)->showAtSavedPlacement(); }

QString currentLocation() { return rootContainer().read(routerProvider)->currentLocation(); }

int xInWindow(QWidget* widget) { return widget->mapTo(widget->window(), QPoint(0, 0)).x(); }

QWidget* shown(QWidget* root, const QString& key) {
    for (QWidget* widget : root->findChildren<QWidget*>(key))
        if (widget->isVisible()) return widget;
    return nullptr;
}

QTableView* shownTable(QWidget* root) {
    for (QTableView* table : root->findChildren<QTableView*>())
        if (table->isVisible() && table->model() && table->model()->columnCount() > 1) return table;
    return nullptr;
}

// Whether the bar's first filled pixel row runs from the right: its right end painted as the filled
// part, its left end as the empty groove.
bool fillsFromTheRight(QProgressBar* bar) {
    const QImage image = bar->grab().toImage();
    const int y = image.height() / 2;
    const QColor left = image.pixelColor(4, y);
    const QColor right = image.pixelColor(image.width() - 5, y);
    const QColor fill = bar->palette().color(QPalette::Highlight);
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 90;
    };
    return near(right, fill) && !near(left, fill);
}

struct Frame {
    bool sidebarAtTheRight;
    bool firstColumnRightmost;
    bool progressFromTheRight;
};

Frame frameOf(host::MainWindow& window) {
    QWidget* sidebar = shown(&window, u"shell-sidebar"_s);
    QWidget* page = shown(&window, u"workspace-view"_s);
    QTableView* table = shownTable(&window);
    EXPECT_NE(sidebar, nullptr);
    EXPECT_NE(page, nullptr);
    EXPECT_NE(table, nullptr);
    Frame frame{};
    if (sidebar && page) frame.sidebarAtTheRight = xInWindow(sidebar) > xInWindow(page);
    if (table) {
        QHeaderView* header = table->horizontalHeader();
        frame.firstColumnRightmost =
            header->sectionViewportPosition(0) > header->sectionViewportPosition(header->count() - 1);
    }
    // A plain bar placed on the page takes the direction the program gives every widget.
    auto* bar = new QProgressBar(page);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(30);
    bar->resize(200, 16);
    frame.progressFromTheRight = fillsFromTheRight(bar);
    delete bar;
    return frame;
}

}  // namespace

TEST(FrameDirectionEndToEnd, ArabicMirrorsTheFrameFromTheStartAndEnglishMirrorsItBack) {
    FakeBackend backend;
    backend.on("GET", "/api/v1/me")
        .reply(200, R"({"id":"u1","email":"sara@acme.io","profile":{"role":"admin","is_active":true}})");
    backend.on("GET", "/api/v1/shipments")
        .reply(200, R"({"data":[{"id":"s1","tracking_number":"AWB-1","merchant_id":"m1","customer_name":"Mona",
                        "customer_address":"12 Nile St","created_at":"2024-05-01T10:00:00Z","status":"created",
                        "deleted_at":"2024-05-02T09:30:00Z"}],"meta":{"total":1,"has_more":false}})");

    // Folders of its own, a stored token so the session comes back, and no stored language.
    QTemporaryDir home;
    QTemporaryDir store;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(u"config"_s).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(u"data"_s).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(u"cache"_s).toUtf8());
    qputenv("TARVO_LARAVEL_BASE_URL", backend.baseUrl().toUtf8());
    qputenv("TARVO_TEST_SECURE_STORE_DIR", store.path().toUtf8());
    QSaveFile token(host::FileSecureStorage::fileFor(store.path(), u"tarvo_laravel_api_token"_s));
    ASSERT_TRUE(token.open(QIODevice::WriteOnly) && token.write("t-1") == 3 && token.commit());

    host::MainWindow window(host::makePlatformPlacementStore());
    host::AppLibrary app;
    ASSERT_TRUE(app.load(QFileInfo(QString::fromUtf8(TARVO_HOST_BINARY)).dir().filePath(u"data/app"_s)))
        << app.errorString().toStdString();
    host::registerNativePlugins(*app.registrar(), {});
    QWidget* root = app.createRootView({}, &showWindow, &window);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft) << "before the first window is shown";
    window.attachContent(root);
    ASSERT_TRUE(waitUntil([&] { return window.isVisible(); }));
    window.resize(1280, 800);  // wide enough for the sidebar
    const bool sidebar = waitUntil([&] { return shown(&window, u"shell-sidebar"_s) != nullptr; });
    ASSERT_TRUE(sidebar) << currentLocation().toStdString() << " " << window.width();

    rootContainer().read(routerProvider)->go(u"/shipments/deleted"_s);
    ASSERT_TRUE(waitUntil([&] { return shownTable(&window) != nullptr; })) << currentLocation().toStdString();
    const Frame arabic = frameOf(window);
    EXPECT_TRUE(arabic.sidebarAtTheRight);
    EXPECT_TRUE(arabic.firstColumnRightmost);
    EXPECT_TRUE(arabic.progressFromTheRight);

    EXPECT_TRUE(grabToPng(&window, galleryImagePath(u"frame_direction_ar"_s)));
    // Labels of the started program, drawn through its style and style sheet, keep a phone number in an
    // Arabic sentence as one left-to-right run.
    const auto labelImage = [&](const QString& text) {
        QLabel label(text, shown(&window, u"workspace-view"_s));
        label.resize(300, 30);
        return label.grab().toImage();
    };
    EXPECT_EQ(labelImage(u"الموبايل +201001234567"_s), labelImage(u"الموبايل \u2066+201001234567\u2069"_s));

    rootContainer().read(localeProvider.notifier()).setLocale(QLocale(QLocale::English));
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    // The layouts place their widgets again on the next turns of the event loop.
    waitUntil([&] {
        QWidget* sidebar = shown(&window, u"shell-sidebar"_s);
        QWidget* page = shown(&window, u"workspace-view"_s);
        return shownTable(&window) && sidebar && page && xInWindow(sidebar) < xInWindow(page);
    });
    const Frame english = frameOf(window);
    EXPECT_FALSE(english.sidebarAtTheRight);
    EXPECT_FALSE(english.firstColumnRightmost);
    EXPECT_FALSE(english.progressFromTheRight);

    EXPECT_TRUE(grabToPng(&window, galleryImagePath(u"frame_direction_en"_s)));
    window.close();
}
