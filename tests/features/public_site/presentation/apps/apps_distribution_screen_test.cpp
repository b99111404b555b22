/*
 * Tests the public page that offers the mobile apps for download, from its text helpers and QR
 * codes up to the whole screen. The main QR test does not stop at the encoder's own data: it grabs
 * the painted widget, lets zxing read it back and compares bytes, level, mode and version. The
 * screen tests go through AppsPageTest::open, which sets up the scope before it builds the screen
 * and then lets the layouts settle. One test builds a single card without the screen, to reach the
 * state in which an app has no download address.
 */
#include "core/config/public_site.h"
#include "core/models/mobile_app_catalogue.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/apps/apps_card.h"
#include "features/public_site/presentation/apps/apps_distribution_screen.h"
#include "features/public_site/presentation/apps/apps_qr_view.h"
#include "features/public_site/presentation/apps/apps_texts.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include "features/public_site/public_site_fixture.h"

#include <ZXing/ReadBarcode.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>

using namespace tarvo;

namespace {

// What zxing's reader finds in the image of a painted code, laid on a white field as a screen shows it.
struct ReadBack {
    bool found = false;
    QByteArray bytes;
    // Starts at the value the test rejects, so a result left unfilled cannot pass as a code
    // without ECI.
    bool eci = true;
    QString level;
    int modeIndicator = -1;  // the first four bits of the data: 4 for byte mode
};

// Grabs the widget's pixels, puts them on a white field and decodes that. When nothing is found
// the other fields keep their defaults, so callers look at found first or compare bytes that would
// then be empty.
ReadBack readPainted(QWidget* canvas) {
    const QImage painted = canvas->grab().toImage();
    // Adds 40 white pixels on each side, the quiet zone a QR reader looks for; a grab 110 pixels
    // wide gives a field 190 wide.
    QImage field(painted.width() + 80, painted.height() + 80, QImage::Format_Grayscale8);
    field.fill(255);
    {
        QPainter painter(&field);
        painter.drawImage(40, 40, painted);
    }
    // The view only points into the field, which must outlive the read. The row length is passed
    // because QImage pads rows to a multiple of four bytes: 190 grey pixels take 192.
    const ZXing::ImageView view(field.constBits(), field.width(), field.height(), ZXing::ImageFormat::Lum,
                                int(field.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    ReadBack read;
    read.found = result.isValid();
    if (!read.found) return read;
    read.bytes = QByteArray(reinterpret_cast<const char*>(result.bytes().data()), qsizetype(result.bytes().size()));
    read.eci = result.hasECI();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // The mode stands in the upper half of the first byte, so 0x45 gives 4. With no raw bytes the
    // field stays -1, which matches no mode.
    if (!result.rawBytes().empty()) read.modeIndicator = result.rawBytes().front() >> 4;
#pragma GCC diagnostic pop
    read.level = QString::fromStdWString(result.ecLevel());
    return read;
}

// The smallest version whose level M byte capacity holds that many bytes (ISO/IEC 18004, table 7).
int smallestByteVersionLevelM(qsizetype bytes) {
    // Index v holds the limit of version v + 1, so the table covers versions 1 to 10 and must stay
    // in rising order for the first match to be the smallest.
    static constexpr int capacity[] = {14, 26, 42, 62, 84, 106, 122, 152, 180, 213};
    for (int v = 0; v < 10; ++v)
        if (bytes <= capacity[v]) return v + 1;
    // Reached above 213 bytes. No real version equals -1, so a longer text added to the test fails
    // instead of passing unnoticed.
    return -1;
}

class AppsPageTest : public PublicSiteTest {
protected:
    // The caller owns the screen. It gets its width before it is shown, so the first layout
    // already uses that width; the default of 1300 falls in the three-column range.
    std::unique_ptr<AppsDistributionScreen> open(int width = 1300) {
        scope();
        auto screen = std::make_unique<AppsDistributionScreen>();
        screen->resize(width, 1200);
        screen->show();
        settleLayouts();
        return screen;
    }
    // Relies on the courier app being first in the catalogue, as the tests look for widgets whose
    // names start with apps-card-courier.
    static MobileAppInfo courierApp() { return mobileAppCatalogue().first(); }
};

}  // namespace

TEST(AppsTexts, ColumnsByWidthReleaseChipAndCertificateLine) {
    for (const auto& [width, columns] : {std::pair{320, 1}, std::pair{749, 1}, std::pair{750, 2}, std::pair{1199, 2},
                                         std::pair{1200, 3}, std::pair{2400, 3}})
        EXPECT_EQ(appsGridColumns(width), columns) << width;
    ScopedLanguage english(u"en"_s);
    const AppPlatformRelease release{.version = u"1.2.49"_s, .buildNumber = 92};
    EXPECT_EQ(appsReleaseChip(release), u"v1.2.49 (Build 92)"_s);
    // Only the first four bytes are shown, in capitals and with colons, whether or not the stored
    // text has them: 4FA29C117BE0 gives 4F:A2:9C:11. A print of just two bytes shows both, AB:CD.
    const struct {
        QString fingerprint;
        QString shown;
    } prints[] = {
        {u"4f:a2:9c:11:7b:e0"_s, u"4F:A2:9C:11"_s},
        {u"4FA29C117BE0"_s, u"4F:A2:9C:11"_s},
        {u"ab:cd"_s, u"AB:CD"_s},
    };
    for (const auto& p : prints)
        EXPECT_EQ(appsCertificateLine(p.fingerprint),
                  u"4. Every official Tarvo package is digitally signed with our production certificate (SHA256: "_s + p.shown +
                      u":...)."_s);
    // A deployment that names no certificate shows no digits rather than made-up ones.
    for (const QString& none : {u""_s, u"::"_s})
        EXPECT_EQ(appsCertificateLine(none),
                  u"4. Every official Tarvo package is digitally signed with our production certificate (SHA256: ...)."_s);
    EXPECT_EQ(appsCopiedLinkMessage(mobileAppCatalogue().first()), u"Copied download link for Tarvo Courier"_s);
    // The texts follow the language in force at the call, so the same release and app now give
    // Arabic.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(appsReleaseChip(release), u"v1.2.49 (بناء 92)"_s);
    EXPECT_EQ(appsCopiedLinkMessage(mobileAppCatalogue().first()), u"تم نسخ رابط تحميل ترفو مندوب"_s);
}

TEST(AppsQr, ThePaintedCodeReadsBackAsTheUtf8BytesInByteModeLevelMAtTheSmallestVersion) {
    const QString texts[] = {
        u"https://tarvo.app/downloads/android/1.2.49-92/Tarvo-courier-1.2.49+92-arm64-v8a.apk"_s,
        u"https://tarvo.app/تطبيقات/مندوب"_s,
        u"HTTPS://TARVO.APP/X"_s.toLower(),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        std::unique_ptr<QWidget> view(appsQrImage(text));
        // appsQrImage gives a different widget when the text cannot be encoded, so this cast also
        // shows that encoding worked.
        auto* canvas = qobject_cast<QrCanvasView*>(view.get());
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->size(), QSize(110, 110));
        const ReadBack read = readPainted(canvas);
        ASSERT_TRUE(read.found);
        EXPECT_EQ(read.bytes, text.toUtf8());
        EXPECT_FALSE(read.eci);
        EXPECT_EQ(read.level, u"M"_s);
        EXPECT_EQ(read.modeIndicator, 4);
        // A symbol's side is 17 + 4 * version, so a side of 33 gives 4. The Arabic address has 31
        // characters but 43 bytes, one over the 42 of version 3, so it needs version 4; counting
        // characters would give 3.
        EXPECT_EQ((canvas->symbol()->side - 17) / 4, smallestByteVersionLevelM(text.toUtf8().size()));
    }
}

TEST(AppsQr, ATextBeyondVersionFortyShowsQrUnavailableAndEachTextIsEncodedOnce) {
    EXPECT_NE(appsQrSymbol(QString(2331, u'a')), nullptr) << "the most version 40 at level M holds";
    EXPECT_EQ(appsQrSymbol(QString(2332, u'a')), nullptr);
    ScopedLanguage english(u"en"_s);
    std::unique_ptr<QWidget> view(appsQrImage(QString(2400, u'a')));
    EXPECT_EQ(qobject_cast<QrCanvasView*>(view.get()), nullptr);
    EXPECT_EQ(findByKey<ThemedText>(view.get(), u"apps-qr-unavailable"_s)->text(), u"QR unavailable"_s);

    const QString address = u"https://tarvo.app/once"_s;
    // Held for the rest of the test, so an equal pointer below means the same symbol and not a new
    // one placed where a freed one had been.
    const std::shared_ptr<const QrModules> first = appsQrSymbol(address);
    EXPECT_EQ(appsQrSymbol(address).get(), first.get()) << "kept, not encoded again";
    std::unique_ptr<QWidget> a(appsQrImage(address)), b(appsQrImage(address));
    EXPECT_EQ(static_cast<QrCanvasView*>(a.get())->symbol().get(), static_cast<QrCanvasView*>(b.get())->symbol().get());
}

TEST(AppsQr, TheSymbolStaysSquareAndCentredWithAFourPercentMargin) {
    // The margin is 4% of the shorter side: 110 gives 4.4 and leaves 101.2 for the symbol. Along
    // the longer side it is centred, so a width of 200 puts it at (200 - 101.2) / 2 = 49.4.
    const struct {
        QSizeF canvas;
        QRectF symbol;
    } cases[] = {
        {QSizeF(110, 110), QRectF(4.4, 4.4, 101.2, 101.2)},
        {QSizeF(200, 110), QRectF(49.4, 4.4, 101.2, 101.2)},
        {QSizeF(110, 300), QRectF(4.4, 99.4, 101.2, 101.2)},
    };
    for (const auto& c : cases) {
        const QRectF shown = QrCanvasView::symbolRect(c.canvas);
        EXPECT_NEAR(shown.left(), c.symbol.left(), 1e-9);
        EXPECT_NEAR(shown.top(), c.symbol.top(), 1e-9);
        EXPECT_NEAR(shown.width(), c.symbol.width(), 1e-9);
        EXPECT_NEAR(shown.height(), c.symbol.height(), 1e-9);
    }
}

TEST_F(AppsPageTest, CardsStackUnder750AndStandInTwoThenThreeColumns) {
    const struct {
        int width;
        int columns;
    } cases[] = {{749, 1}, {750, 2}, {1199, 2}, {1200, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        auto screen = open(c.width);
        EXPECT_EQ(screen->columns(), c.columns);
        QWidget* courier = findByKey(screen.get(), u"apps-card-courier"_s);
        QWidget* business = findByKey(screen.get(), u"apps-card-full"_s);
        const QPoint a = courier->mapTo(screen.get(), QPoint()), b = business->mapTo(screen.get(), QPoint());
        if (c.columns == 1) {
            EXPECT_GT(b.y(), a.y() + courier->height() - 1) << "one under the other";
        } else {
            EXPECT_EQ(a.y(), b.y()) << "side by side";
            EXPECT_GE(courier->height(), appsGridCellHeight);
            EXPECT_EQ(courier->height(), business->height()) << "the cells of a row are equally tall";
            // Two cells of three leave a third of the row empty.
            const int row = findByKey(screen.get(), u"apps-grid"_s)->width();
            // Gaps of 20 come off before the row is shared: a row of 1000 in three columns gives
            // (1000 - 40) / 3 = 320. The tolerance of 2 covers whole-pixel rounding.
            EXPECT_NEAR(courier->width(), (row - (c.columns - 1) * 20) / c.columns, 2);
        }
    }
}

TEST_F(AppsPageTest, ThePublicLayoutShowsUntilTheProfileArrivesThenTheShell) {
    auto screen = open();
    EXPECT_FALSE(screen->showsShell());
    EXPECT_TRUE(findByKey(screen.get(), u"apps-public-header"_s)->isVisible());

    // The gate keeps the profile reply back until release, so the state between sign-in and
    // profile lasts long enough to be checked.
    ReplyGate held;
    backend.on("GET", u"/api/v1/me"_s)
        .reply(FakeReply(200, R"({"id":"u1","email":"u1@x.io","profile":{"id":"u1","role":"admin","company_id":"co-1",
                                   "full_name":"Mona Adel"}})")
                   .heldBy(held));
    signedInAs(u"u1"_s, u"token-1"_s);
    ASSERT_TRUE(backend.waitForRequest(1));
    settleLayouts(5);
    EXPECT_FALSE(screen->showsShell()) << "still public while the profile loads";
    held.release();
    ASSERT_TRUE(waitUntil([&] { return screen->showsShell(); }));
    // The public frame leaves sight at once and is deleted a turn later.
    const QWidget* header = screen->findChild<QWidget*>(u"apps-public-header"_s);
    // Both outcomes are accepted, since the header may be hidden or already deleted at this point;
    // the next check waits for the deletion.
    EXPECT_TRUE(header == nullptr || !header->isVisible());
    EXPECT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"apps-public-header"_s) == nullptr; }));
    EXPECT_NE(screen->findChild<QWidget*>(u"apps-card-courier"_s), nullptr);
}

TEST_F(AppsPageTest, TheHeaderLeadsHomeAndToSignIn) {
    auto screen = open();
    click(screen.get(), u"apps-header-sign-in"_s);
    EXPECT_TRUE(reaches(u"/login"_s));
    // Going to /login moves only the router; the test still owns the screen, so its home link can
    // be pressed next.
    click(screen.get(), u"apps-header-home"_s);
    EXPECT_TRUE(reaches(u"/"_s));
}

TEST_F(AppsPageTest, CopyLinkPutsTheDownloadAddressOnTheClipboardWithItsTwoSecondNotice) {
    auto screen = open();
    click(screen.get(), u"apps-card-courier-copy"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), *courierApp().android.downloadUrl);
    const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(toasts.last()->message(), u"Copied download link for Tarvo Courier"_s);
    EXPECT_EQ(toasts.last()->shownFor(), std::chrono::milliseconds(2000));
    EXPECT_FALSE(findByKey<AppButton>(screen.get(), u"apps-card-courier-sha256"_s)->isEnabled());
    EXPECT_TRUE(findByKey<AppButton>(screen.get(), u"apps-card-courier-full-version"_s)->isEnabled());
}

TEST_F(AppsPageTest, WithoutADownloadAddressBothButtonsAreOffAndTheCodeNamesTheReleasesPage) {
    MobileAppInfo app = courierApp();
    app.android.downloadUrl.reset();
    app.android.fullDownloadUrl.reset();
    const QString releases = u"https://tarvo.app/releases"_s;
    std::unique_ptr<QWidget> card(appsCard(app, false, releases, {.open = [](const QString&) {}, .copy = {}}));
    card->resize(400, 700);
    card->show();
    settleLayouts();
    EXPECT_FALSE(findByKey<AppButton>(card.get(), u"apps-card-courier-download"_s)->isEnabled());
    EXPECT_FALSE(findByKey<AppButton>(card.get(), u"apps-card-courier-copy"_s)->isEnabled());
    EXPECT_EQ(card->findChild<QWidget*>(u"apps-card-courier-full-version"_s), nullptr) << "no older-phone link";
    auto* canvas = card->findChild<QrCanvasView*>();
    ASSERT_NE(canvas, nullptr);
    // Decoding the painted code is what shows the fallback: the app has no address left to encode,
    // so the releases address given to the card takes its place.
    EXPECT_EQ(readPainted(canvas).bytes, releases.toUtf8());
}

TEST_F(AppsPageTest, Gallery) {
    for (const GalleryLook& look : galleryLooks) {
        // Dark looks are skipped; every other look is drawn at three widths, which give three, two
        // and one columns.
        if (look.dark) continue;
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [width, form] : {std::pair{1280, "wide"}, std::pair{900, "medium"}, std::pair{420, "narrow"}}) {
            auto screen = open(width);
            screen->resize(width, 2000);
            settleLayouts();
            const QString path = galleryImagePath(u"apps_"_s + QString::fromLatin1(form) + u"_"_s + QString::fromLatin1(look.name));
            EXPECT_TRUE(grabToPng(screen.get(), path)) << path.toStdString();
        }
    }
}
