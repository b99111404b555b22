/*
 * Drives the merchant numbering screen against a scripted backend: a test queues replies for the
 * numbering path, opens the screen, acts through widgets found by key, then checks the widgets,
 * the snackbar or the posted body. Replies queued on one path are used up in order, so they must
 * follow the order of the loads a test causes. The lookups search inside screen_, so a screen has
 * to be opened before list() or field() is called.
 */
#include "features/awb_settings/presentation/screens/merchant_awb_numbering_screen.h"

#include "features/awb_settings/awb_screen_fixture.h"
#include "core/widgets/text/clamped_text.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QStackedWidget>

using namespace tarvo;

namespace {

const QString numberingPath = u"/api/v1/awb-configs/numbering"_s;

class MerchantAwbNumberingScreenTest : public AwbScreenTest {
protected:
    // Suits only replies with at least one merchant, since it waits for a row to appear. screen_
    // is set before the wait because list() searches inside it. A timeout is recorded without
    // ending the test, as ASSERT cannot be used in a function that returns a value.
    MerchantAwbNumberingScreen* openListed() {
        screen_ = open<MerchantAwbNumberingScreen>();
        EXPECT_TRUE(waitUntil([&] { return list()->count() > 0; }));
        return screen_;
    }
    QListWidget* list() { return findByKey<QListWidget>(screen_, u"merchant-numbering-list"_s); }
    QLineEdit* field(const QString& key) { return findByKey<QLineEdit>(screen_, key); }

    MerchantAwbNumberingScreen* screen_ = nullptr;
};

const char* numberingRows =
    R"({"data":[{"id":"m1","store_name":"Nile Shop","awb_prefix":"NIL","awb_random_length":10},
                {"id":"m2","full_name":"Sara"}]})";

}  // namespace

TEST_F(MerchantAwbNumberingScreenTest, ASaveSendsTheCheckedValuesAndReselectsTheSameMerchant) {
    // The first reply serves the opening load, the second the reload after the save. There m0
    // stands first with no prefix, so a selection that fell back to the first row would show TRV
    // instead of SAR.
    backend.on("GET", numberingPath)
        .reply(200, numberingRows)
        .reply(200, R"({"data":[{"id":"m0","store_name":"New"},{"id":"m2","full_name":"Sara","awb_prefix":"SAR"}]})");
    backend.on("POST", numberingPath).reply(200, R"({"data":{}})");
    openListed();
    EXPECT_EQ(field(u"merchant-numbering-prefix"_s)->text(), u"NIL"_s);  // the first row is selected
    // m2 has neither prefix nor length, so its row shows the fallbacks TRV and 8.
    EXPECT_EQ(list()->item(1)->text(), u"Sara\nTRV - 8"_s);
    list()->setCurrentRow(1);
    // Qt sends itemClicked only for a real click, not for setCurrentRow, so the test emits it.
    emit list()->itemClicked(list()->item(1));
    EXPECT_EQ(field(u"merchant-numbering-length"_s)->text(), u"8"_s);

    // Both fields are wrong here, and the length is the one reported: 21 is one past the limit of
    // 20.
    typeText(field(u"merchant-numbering-prefix"_s), u"   "_s, Typing::replace);
    typeText(field(u"merchant-numbering-length"_s), u"21"_s, Typing::replace);
    click(screen_, u"merchant-numbering-save"_s);
    EXPECT_EQ(snackbarMessage(), u"AWB random segment length must be between 4 and 20 characters"_s);
    // The spaces around 12 are ignored, so the length passes and the blank prefix is now what
    // stops the save.
    typeText(field(u"merchant-numbering-length"_s), u" 12 "_s, Typing::replace);
    click(screen_, u"merchant-numbering-save"_s);
    EXPECT_EQ(snackbarMessage(), u"Enter an AWB prefix"_s);
    EXPECT_TRUE(posts(numberingPath).isEmpty());

    typeText(field(u"merchant-numbering-prefix"_s), u" sar "_s, Typing::replace);
    // The prefix is trimmed and upper-cased, and the length 12 takes that many characters of the
    // sample digits.
    EXPECT_EQ(findByKey<QLabel>(screen_, u"merchant-numbering-sample"_s)->text(), u"Sample: SAR-1234567890AB"_s);
    click(screen_, u"merchant-numbering-save"_s);
    // Waits for this exact text, because a message from a refused save may still be showing.
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage() == u"Merchant AWB numbering settings saved"; }));
    EXPECT_THAT(posts(numberingPath).front().body,
                JsonIs(R"({"merchant_id":"m2","awb_prefix":"SAR","awb_random_length":12})"));
    EXPECT_EQ(field(u"merchant-numbering-prefix"_s)->text(), u"SAR"_s);  // refilled from the reload, still m2
    EXPECT_EQ(list()->count(), 2);
}

TEST_F(MerchantAwbNumberingScreenTest, NoMerchantsAndAFailedLoadThatOffersARetry) {
    // The opening load gets the empty list, the refresh click the 422 and the retry click the two
    // rows.
    backend.on("GET", numberingPath)
        .reply(200, R"({"data":[]})")
        .reply(422, R"({"message":"down"})")
        .reply(200, numberingRows);
    screen_ = open<MerchantAwbNumberingScreen>();
    auto* none = findByKey<QWidget>(screen_, u"merchant-numbering-empty"_s);
    ASSERT_TRUE(waitUntil([&] { return none->isVisible(); }));
    EXPECT_TRUE(findByKey<QWidget>(screen_, u"merchant-numbering-none"_s)->isVisible());
    EXPECT_EQ(field(u"merchant-numbering-prefix"_s)->text(), u"TRV"_s);
    EXPECT_EQ(field(u"merchant-numbering-length"_s)->text(), u"8"_s);
    click(screen_, u"merchant-numbering-refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return !snackbarMessage().isEmpty(); }));
    EXPECT_EQ(snackbarMessage(), u"down"_s);
    // A failed read is no empty list: its error shows with a retry.
    auto* error = findByKey<QWidget>(screen_, u"merchant-numbering-error"_s);
    EXPECT_TRUE(error->isVisible());
    EXPECT_FALSE(none->isVisible());
    EXPECT_EQ(findByKey<ClampedText>(error, u"app_error_message"_s)->text(), u"down"_s);
    click(error, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return list()->count() == 2; }));
    EXPECT_TRUE(list()->isVisible());
    EXPECT_FALSE(error->isVisible());
}

TEST_F(MerchantAwbNumberingScreenTest, SearchFiltersTheListAndKeepsAHiddenSelection) {
    backend.on("GET", numberingPath).reply(200, numberingRows);
    openListed();
    typeText(field(u"merchant-numbering-search"_s), u"sara"_s, Typing::replace);
    // Checked without a wait: the filter runs as the text changes and needs no second load.
    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(field(u"merchant-numbering-prefix"_s)->text(), u"NIL"_s);
    EXPECT_TRUE(findByKey<QLabel>(screen_, u"merchant-numbering-heading"_s)->text().endsWith(u"Nile Shop"_s));
}

TEST_F(MerchantAwbNumberingScreenTest, GalleryInBothLanguages) {
    backend.on("GET", numberingPath).reply(200, numberingRows);
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage shown(QString::fromLatin1(language));
        openListed();
        EXPECT_TRUE(unnamedControls(screen_).isEmpty()) << unnamedControls(screen_).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen_, galleryImagePath(u"merchant_awb_numbering_"_s + QString::fromLatin1(language))));
    }
}
