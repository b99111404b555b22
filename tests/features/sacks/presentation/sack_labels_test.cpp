/*
 * Checks the sack labels from the arithmetic up to the printed page. The SackLabelSheet tests take
 * the pure functions alone: labels per sheet, cell places, line shrinking and the texts drawn from
 * a sack. The SackLabelDocument tests build a PDF through buildSackLabels, render it and decode
 * its barcodes, so a wrong cell or text shows as a code in the wrong place. The last group sends
 * labels through printSackLabels to a fake printer. The sheet and document tests pass a fixed
 * date, which keeps them independent of the day they run.
 */
#include "features/sacks/presentation/sack_labels.h"

#include "core/printing/layout/pdf_document.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/presentation/labels/sack_label_sheet.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_printing.h"
#include "support/gallery.h"
#include "support/rendered_pdf.h"
#include "support/scoped_fake_platform.h"
#include "support/qt_printers.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The number n reaches the id, the code and the tracking number, so a decoded barcode names its
// sack: n = 1 gives s1, 10001 and SK-2024-1. The other fields are the same for each sack, and the
// label texts expected below are written against them.
Sack labelSack(int n) {
    Sack sack;
    sack.id = u"s"_s + QString::number(n);
    sack.code = QString::number(10000 + n);
    sack.trackingNumber = u"SK-2024-"_s + QString::number(n);
    sack.merchantName = u"شركة النيل"_s;
    sack.origin = u"فرع القاهرة"_s;
    sack.destination = u"فرع دمنهور"_s;
    sack.city = u"البحيرة"_s;
    sack.pieces = 3;
    sack.createdAt = QDateTime(QDate(2024, 3, 5), QTime(9, 7));
    return sack;
}

// Numbering starts at 1, so the sack at index i carries number i + 1. A count of 0 gives an empty
// list, which the no-pages cases rely on.
QList<Sack> labelSacks(int count) {
    QList<Sack> sacks;
    for (int i = 1; i <= count; ++i) sacks.append(labelSack(i));
    return sacks;
}

// Runs the layout task to its end and returns the PDF bytes, ready for RenderedPdf.
QByteArray labelsPdf(int count, int perSheet, const QString& company = u"ترفو للشحن"_s) {
    return waitForTask(buildSackLabels(labelSacks(count), company, perSheet, QDate(2024, 6, 1))).save();
}

}  // namespace

// Only 1, 2 and 4 are real layouts. Other numbers, here 3, 0 and -4, fall back to two a sheet, and
// scale and width must follow the same fallback or labels would be drawn for cells of another
// size.
TEST(SackLabelSheet, LabelsPerSheetAndTheirScale) {
    const struct {
        int asked;
        int perSheet;
        qreal scale;
        bool wide;
    } cases[] = {{1, 1, 1.0, false}, {2, 2, 0.7, true}, {4, 4, 0.48, false}, {3, 2, 0.7, true}, {0, 2, 0.7, true},
                 {-4, 2, 0.7, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(sackLabelsPerSheet(c.asked), c.perSheet) << c.asked;
        EXPECT_DOUBLE_EQ(sackLabelScale(c.asked), c.scale) << c.asked;
        EXPECT_EQ(sackLabelIsWide(c.asked), c.wide) << c.asked;
    }
    // Sheets round up: 5 sacks at 2 need 3 sheets, the last one half full. The pair 3 at 3 shows
    // the fallback at work in the count too, as it is taken as 2 a sheet and gives 2 sheets, not
    // 1.
    const struct {
        int sacks;
        int perSheet;
        int sheets;
    } counts[] = {{0, 2, 0}, {5, 2, 3}, {3, 4, 1}, {4, 4, 1}, {5, 4, 2}, {3, 1, 3}, {3, 3, 2}};
    for (const auto& c : counts) EXPECT_EQ(sackSheetCount(c.sacks, c.perSheet), c.sheets) << c.sacks << '@' << c.perSheet;
}

TEST(SackLabelSheet, CellsLeaveTheGutterAndRunRightToLeft) {
    // This is the A4 page of 595.28 by 841.89 points less 36 points in each direction.
    const QSizeF area(559.28, 805.89);
    // The gutter of 28 points is taken out before halving, so half is 388.945 and column 265.64.
    // The second row or column then starts at its own size plus 28.
    const qreal half = (805.89 - 28) / 2;
    const qreal column = (559.28 - 28) / 2;
    const struct {
        int perSheet;
        QList<QRectF> cells;
    } cases[] = {
        {1, {QRectF(0, 0, 559.28, 805.89)}},
        {2, {QRectF(0, 0, 559.28, half), QRectF(0, half + 28, 559.28, half)}},
        {4,
         {QRectF(column + 28, 0, column, half), QRectF(0, 0, column, half), QRectF(column + 28, half + 28, column, half),
          QRectF(0, half + 28, column, half)}},
    };
    // The cells' order is the order in which labels fill the sheet. At four a sheet the first cell
    // starts at 265.64 + 28 = 293.64, on the right, and the second at 0, as an Arabic reader
    // expects.
    for (const auto& c : cases) {
        const QList<QRectF> cells = sackLabelCells(c.perSheet, area);
        ASSERT_EQ(cells.size(), c.cells.size()) << c.perSheet;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            EXPECT_NEAR(cells[i].left(), c.cells[i].left(), 0.001) << c.perSheet << ' ' << i;
            EXPECT_NEAR(cells[i].top(), c.cells[i].top(), 0.001) << c.perSheet << ' ' << i;
            EXPECT_NEAR(cells[i].width(), c.cells[i].width(), 0.001) << c.perSheet << ' ' << i;
            EXPECT_NEAR(cells[i].height(), c.cells[i].height(), 0.001) << c.perSheet << ' ' << i;
        }
    }
}

TEST(SackLabelSheet, FitShrinksALineToItsRoomAndNeverEnlargesIt) {
    // The end space is kept free at both ends, so a box of 200 with 8 leaves 200 - 16 = 184. A
    // line of 368 gets 184 / 368 = 0.5, a box of 10 leaves less than nothing and gives 0, and a
    // line of no width gives 1 without a division by zero.
    const struct {
        qreal natural;
        qreal box;
        qreal endSpace;
        qreal scale;
    } cases[] = {
        {100, 200, 8, 1},       // short: left as it is
        {184, 200, 8, 1},       // exactly the room left
        {368, 200, 8, 0.5},     // twice the room: half
        {500, 10, 8, 0},        // no room at all
        {0, 200, 8, 1},         // nothing to fit
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(sackLabelFitScale(c.natural, c.box, c.endSpace), c.scale) << c.natural;
}

TEST(SackLabelSheet, EachLabelSaysWhereItGoesWhoseItIsAndWhatItHolds) {
    const QDate today(2024, 6, 1);
    // Each case changes a fresh sack and states the whole set of texts expected, so a change that
    // leaks into another line of the label fails as well.
    struct Case {
        const char* name;
        std::function<void(Sack&)> change;
        SackLabelTexts texts;
    };
    const SackLabelTexts full{u"Tarvo"_s, u"05/03/2024"_s, u"البحيرة"_s, u"فرع دمنهور"_s,
                              u"من: فرع القاهرة — شركة النيل"_s, u"جواها 3 شحنة"_s, u"10001"_s, u"SK-2024-1"_s};
    // Edits a copy of the full texts, which leaves the common base untouched for the cases after
    // it.
    const auto with = [&](std::function<void(SackLabelTexts&)> edit) {
        SackLabelTexts texts = full;
        edit(texts);
        return texts;
    };
    // The city is the main place and the destination the second. When the city is blank or repeats
    // the destination, the destination moves up and the second line empties, so no place is
    // printed twice. The parcels line appears only from two parcels on.
    const Case cases[] = {
        {"everything", [](Sack&) {}, full},
        {"no registration time: today", [](Sack& s) { s.createdAt.reset(); },
         with([](SackLabelTexts& t) { t.date = u"01/06/2024"_s; })},
        {"no city: the destination alone, trimmed", [](Sack& s) { s.city = u" "_s; s.destination = u" فرع دمنهور "_s; },
         with([](SackLabelTexts& t) { t.mainPlace = u"فرع دمنهور"_s; t.secondPlace.clear(); })},
        {"a city equal to the destination", [](Sack& s) { s.city = u"فرع دمنهور"_s; },
         with([](SackLabelTexts& t) { t.mainPlace = u"فرع دمنهور"_s; t.secondPlace.clear(); })},
        {"one parcel", [](Sack& s) { s.pieces = 1; }, with([](SackLabelTexts& t) { t.parcelsLine.clear(); })},
        {"no parcels", [](Sack& s) { s.pieces.reset(); }, with([](SackLabelTexts& t) { t.parcelsLine.clear(); })},
        {"two parcels", [](Sack& s) { s.pieces = 2; }, with([](SackLabelTexts& t) { t.parcelsLine = u"جواها 2 شحنة"_s; })},
        {"origin only", [](Sack& s) { s.merchantName = u"  "_s; },
         with([](SackLabelTexts& t) { t.originLine = u"من: فرع القاهرة"_s; })},
        {"neither origin nor company", [](Sack& s) { s.merchantName.clear(); s.origin = u" "_s; },
         with([](SackLabelTexts& t) { t.originLine.clear(); })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sack sack = labelSack(1);
        c.change(sack);
        const SackLabelTexts texts = sackLabelTexts(sack, u"Tarvo"_s, today);
        EXPECT_EQ(texts.company, c.texts.company);
        EXPECT_EQ(texts.date, c.texts.date);
        EXPECT_EQ(texts.mainPlace, c.texts.mainPlace);
        EXPECT_EQ(texts.secondPlace, c.texts.secondPlace);
        EXPECT_EQ(texts.originLine, c.texts.originLine);
        EXPECT_EQ(texts.parcelsLine, c.texts.parcelsLine);
        EXPECT_EQ(texts.code, c.texts.code);
        EXPECT_EQ(texts.trackingNumber, c.texts.trackingNumber);
    }
}

TEST(SackLabelDocument, SheetsAreA4PagesOfTheLabelsInOrder) {
    const struct {
        int sacks;
        int perSheet;
        int pages;
    } cases[] = {{5, 2, 3}, {3, 4, 1}, {3, 3, 2}, {2, 1, 2}, {0, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sacks << " at " << c.perSheet);
        // An empty company is accepted here, since only page count and size are checked.
        pdf::PdfDocument document = waitForTask(buildSackLabels(labelSacks(c.sacks), {}, c.perSheet, QDate(2024, 6, 1)));
        EXPECT_EQ(document.pageCount(), c.pages);
        // No sacks give a document of no pages, so there is no first page to measure.
        if (c.pages == 0) continue;
        const RenderedPdf pdf(document.save());
        ASSERT_EQ(pdf.pageCount(), c.pages);
        EXPECT_NEAR(pdf.pageSize(0).width(), 595.28, 0.5);
        EXPECT_NEAR(pdf.pageSize(0).height(), 841.89, 0.5);
    }
}

TEST(SackLabelDocument, ARenderedSheetCarriesEachTrackingNumberAsCode128WhereItsLabelStands) {
    const RenderedPdf pdf(labelsPdf(3, 4));
    ASSERT_EQ(pdf.pageCount(), 1);
    const std::vector<DecodedCode> codes = pdf.codes(0);
    ASSERT_EQ(codes.size(), 3u);
    // Keyed by text, because the order in which the decoder finds codes says nothing about the
    // order of the labels.
    std::map<QString, QRectF> places;
    for (const DecodedCode& code : codes) {
        EXPECT_EQ(code.format, u"Code128"_s);
        places[code.text] = code.place;
    }
    // These come before the lookups by key, as operator[] on a map would add an empty rectangle
    // for a missing code and hide the real failure.
    ASSERT_EQ(places.count(u"SK-2024-1"_s), 1u);
    ASSERT_EQ(places.count(u"SK-2024-2"_s), 1u);
    ASSERT_EQ(places.count(u"SK-2024-3"_s), 1u);
    const qreal middle = 595.28 / 2;
    EXPECT_GT(places[u"SK-2024-1"_s].left(), middle) << "label 1 at the top right";
    EXPECT_LT(places[u"SK-2024-2"_s].right(), middle) << "label 2 at the top left";
    EXPECT_GT(places[u"SK-2024-3"_s].left(), middle) << "label 3 at the bottom right";
    // The vertical axis grows downward, so a greater top means that label 3 stands below label 1.
    EXPECT_GT(places[u"SK-2024-3"_s].top(), places[u"SK-2024-1"_s].bottom());
    const QString text = pdf.compactText(0);
    for (const char* shown : {"10001", "10003", "SK-2024-2", "05/03/2024"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown;
}

// A short tracking number makes the widest bars, which press hardest on the blank margins a
// decoder needs. Each of the three layouts must still decode to exactly one code.
TEST(SackLabelDocument, EveryLayoutLeavesTheBarsAQuietZoneAScannerReads) {
    for (const int perSheet : {1, 2, 4}) {
        SCOPED_TRACE(perSheet);
        QList<Sack> sacks{labelSack(1)};
        sacks[0].trackingNumber = u"SK-1"_s;  // few modules: wide bars
        const RenderedPdf pdf(waitForTask(buildSackLabels(sacks, {}, perSheet, QDate(2024, 6, 1))).save());
        const std::vector<DecodedCode> codes = pdf.codes(0);
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(codes[0].text, u"SK-1"_s);
    }
}

// Five labels at two a sheet fill pages 0 and 1, and label 5 takes the first cell of page 2.
TEST(SackLabelDocument, TwoASheetPutTheFifthLabelAloneOnTheLastPage) {
    const RenderedPdf pdf(labelsPdf(5, 2));
    ASSERT_EQ(pdf.pageCount(), 3);
    const std::vector<DecodedCode> last = pdf.codes(2);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].text, u"SK-2024-5"_s);
    EXPECT_LT(last[0].place.bottom(), 841.89 / 2) << "in the upper half";
}

// The missing barcode must not cost the label itself: its page and its readable code 10001 are
// still there.
TEST(SackLabelDocument, ALabelWithoutATrackingNumberPrintsWithoutBars) {
    QList<Sack> sacks{labelSack(1)};
    sacks[0].trackingNumber.clear();
    const RenderedPdf pdf(waitForTask(buildSackLabels(sacks, {}, 1, QDate(2024, 6, 1))).save());
    ASSERT_EQ(pdf.pageCount(), 1);
    EXPECT_TRUE(pdf.codes(0).empty());
    EXPECT_TRUE(pdf.compactText(0).contains(u"10001"_s));
}

TEST(PrintSackLabels, OpensOneDocumentOnlyForSacksAndOnlyWhileItsScreenStands) {
    ScopedFakePlatform platform;
    // Three labels at four a sheet make the single page checked below.
    waitForTask(printSackLabels(nullptr, labelSacks(3), u"Tarvo"_s, 4));
    ASSERT_EQ(platform.printing().jobs().size(), 1) << "without a window the labels go to the printer";
    EXPECT_EQ(platform.printing().jobs()[0].jobName, u"sack-labels"_s);
    EXPECT_EQ(RenderedPdf(platform.printing().jobs()[0].pdf).pageCount(), 1);

    waitForTask(printSackLabels(nullptr, {}, u"Tarvo"_s, 2));
    EXPECT_EQ(platform.printing().jobs().size(), 1) << "no sacks: no document";

    // The screen is a child of the window, so resetting the window destroys both. The printing
    // task has already begun by then and must finish without adding a job, which is why the count
    // stays at the 1 from the first call.
    auto window = std::make_unique<QWidget>();
    auto* screen = new QWidget(window.get());
    window->show();
    QCoro::Task<> print = printSackLabels(screen, labelSacks(40), u"Tarvo"_s, 1);
    window.reset();  // the screen goes while the labels are laid out
    waitForTask(std::move(print));
    EXPECT_EQ(platform.printing().jobs().size(), 1);
    EXPECT_EQ(window, nullptr);
}

TEST(SackLabelDocument, GalleryImages) {
    for (const int perSheet : {1, 2, 4}) {
        // One label fills the single layout. Three leave one cell blank at four a sheet, while at
        // two only the full first page is saved.
        const RenderedPdf pdf(labelsPdf(perSheet == 1 ? 1 : 3, perSheet));
        ASSERT_TRUE(pdf.loaded());
        const QString path = galleryImagePath(u"sack_labels_"_s + QString::number(perSheet));
        // QImage does not create directories when it saves, so the folder has to exist first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        EXPECT_TRUE(pdf.image(0, 1.5).save(path));
    }
}
