// Labels per second of 1,000 classic labels (Arabic names and addresses, Code 128, QR, amount banner)
// written to one PDF on one core and on every core, beside the same pages drawn straight with QPainter
// (same texts, codes and boxes, no layout) and beside ReportLab drawing them (bench/reportlab_labels.py,
// when Debian's python3-reportlab is installed); and pages per second of a 500-row runsheet.
#include "core/localization/app_locale_registry.h"
#include "core/models/awb_config.h"
#include "core/printing/barcodes/barcode_blocks.h"
#include "core/printing/pdf_parts.h"
#include "core/printing/print_fonts.h"
#include "core/utils/heap_tuning.h"
#include "features/operations/data/documents/runsheet_document.h"
#include "features/shipment/data/documents/awb_document.h"
#include "features/shipment/data/models/shipment.h"
#include "support/bench_shipments.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QPageLayout>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <cstdio>

namespace {

// Also the number of units each iteration adds to the label totals, so the rates stay right if it
// is changed.
constexpr int labelCount = 1000;
constexpr int runsheetRows = 500;

// Fields not set here keep their defaults. A new object is returned on each call, so parts built
// at the same time do not share one.
tarvo::AwbConfig benchConfig() {
    tarvo::AwbConfig config;
    config.id = u"bench"_s;
    config.layoutStyle = u"cod_focus"_s;
    config.companyName = u"النيل إكسبريس"_s;
    return config;
}

// Work done and the time it took, added up over the iterations. Units are labels for the first
// three totals and pages for the runsheet. With no time recorded the rate is 0 and not a division
// by zero.
struct Totals {
    double seconds = 0;
    long units = 0;
    double perSecond() const { return seconds > 0 ? double(units) / seconds : 0; }
};
Totals layoutTotals;
Totals coresTotals;
Totals painterTotals;
Totals runsheetTotals;

// `parts` 1: on this thread alone; 0: in parts on every core, as the application prints.
double secondsThroughTheLayout(const QList<tarvo::Shipment>& shipments, const tarvo::pdf::PdfFonts& fonts, int parts) {
    // Covers the whole way from shipments to PDF bytes: layout, drawing and joining the parts.
    QElapsedTimer timer;
    timer.start();
    // Builds the document for one stretch of the shipments, for example mid(250, 250) for the
    // labels 250 to 499. It may run on several threads at once, so it must only read what it
    // captures.
    const auto part = [&](qsizetype first, qsizetype count) {
        return tarvo::createAwbDocument(shipments.mid(first, count), benchConfig(), QImage(), fonts);
    };
    // The finished bytes are returned here, so the timer read below covers every part, however
    // many threads shared the work.
    const QByteArray bytes = tarvo::savedInParts(shipments.size(), part, {.parts = parts});
    benchmark::DoNotOptimize(bytes.data());
    return timer.nsecsElapsed() / 1e9;
}

// The same label content placed by hand: every text shaped by QPainter, the same codes and frames.
void paintLabelByHand(QPainter& painter, const tarvo::Shipment& shipment, const tarvo::pdf::PdfFonts& fonts) {
    // A4 in points, 595.28 by 841.89, less 18 on every side. The coordinates below are in points
    // too, which holds because the writer is set to 72 dots per inch.
    const QRectF page(18, 18, 559.28, 805.89);
    // Draws one row of two columns that meet without overlapping: the value's box runs from 28 to
    // 455.28, where the label's box of 112 begins, leaving 10 to the frame on either side.
    const auto line = [&](qreal y, const QString& label, const QString& value) {
        painter.setFont(fonts.font(10, false));
        painter.drawText(QRectF(page.right() - 122, y, 112, 14), Qt::AlignRight, label);
        painter.setFont(fonts.font(10, true));
        painter.drawText(QRectF(page.left() + 10, y, page.width() - 132, 14), Qt::AlignRight | Qt::TextWordWrap, value);
    };
    painter.setFont(fonts.font(24, true));
    painter.drawText(QRectF(page.left(), page.top(), page.width(), 34), Qt::AlignRight, u"النيل إكسبريس"_s);
    painter.setFont(fonts.font(12, false));
    painter.drawText(QRectF(page.left(), page.top() + 34, page.width(), 18), Qt::AlignRight, u"بوليصة شحن"_s);
    painter.drawRoundedRect(QRectF(page.left(), page.top(), 90, 22), 6, 6);
    const tarvo::pdf::LayoutContext rtl{Qt::RightToLeft};
    // A text that yields no bar code block is skipped and the rest of the label is still drawn.
    if (auto bars = tarvo::code128Block(shipment.trackingNumber, {240, 66}))
        bars->paint(painter, QRectF(150, 90, 240, 66), rtl);
    tarvo::qrBlock(shipment.trackingNumber, 72)->paint(painter, QRectF(404, 87, 72, 72), rtl);
    painter.setFont(fonts.font(18, true));
    painter.drawText(QRectF(page.left(), 170, page.width(), 24), Qt::AlignCenter, shipment.trackingNumber);
    // The external reference, like the merchant's store name further down, is read without a test,
    // so every shipment passed in must have both.
    if (auto bars = tarvo::code128Block(*shipment.externalReference, {170, 20}))
        bars->paint(painter, QRectF(150, 200, 170, 20), rtl);
    painter.drawText(QRectF(330, 200, 200, 20), Qt::AlignRight, u"رقم المرجع: "_s + *shipment.externalReference);
    painter.drawRoundedRect(QRectF(page.left(), 232, page.width(), 40), 6, 6);
    painter.drawText(QRectF(page.left() + 12, 240, page.width() - 24, 26), Qt::AlignRight, u"المطلوب تحصيله"_s);
    painter.drawText(QRectF(page.left() + 12, 240, page.width() - 24, 26), Qt::AlignLeft,
                     QString::number(shipment.amountToCollect, 'f', 2) + u" ج.م"_s);
    // Thirteen rows, 16 apart: the first starts at 290 and the last at 290 + 12 * 16 = 482.
    // Several values are fixed texts, so they cost the same shaping work on every label.
    qreal y = 290;
    for (const auto& [label, value] : std::initializer_list<std::pair<QString, QString>>{
             {u"الاسم"_s, shipment.customerName},
             {u"الموبايل"_s, shipment.customerPhone},
             {u"المحافظة / المنطقة"_s, shipment.customerCity},
             {u"العنوان"_s, shipment.customerAddress},
             {u"قيمة التحصيل"_s, QString::number(shipment.amountToCollect, 'f', 2)},
             {u"تكلفة الشحن"_s, QString::number(shipment.shippingCost, 'f', 2)},
             {u"الوزن"_s, u"1.50 كجم"_s},
             {u"المحتوى"_s, u"ملابس"_s},
             {u"نوع الخدمة"_s, u"عادي"_s},
             {u"التسليم الجزئي"_s, u"غير مسموح"_s},
             {u"التاجر"_s, *shipment.merchantStoreName},
             {u"رقم البوليصة"_s, shipment.trackingNumber},
             {u"وجهة المرتجع"_s, u"يرجع إلى مخزن الشركة ثم إلى التاجر بعد الفحص"_s}}) {
        line(y, label, value);
        y += 16;
    }
    // Four frames of 56 with gaps of 4; the last ends at 285 + 180 + 56 = 521, clear of the boxes
    // at 560.
    for (int section = 0; section < 4; ++section)
        painter.drawRoundedRect(QRectF(page.left(), 285 + section * 60, page.width(), 56), 6, 6);
    painter.setFont(fonts.font(9, false));
    // Each step moves 130 to the left. The first box starts at 517.28 and its text ends at 513.28,
    // just beside it; the fourth text starts at 67.28, still inside the page frame.
    for (int i = 0; i < 4; ++i) {
        painter.drawRect(QRectF(page.right() - 60 - i * 130, 560, 10, 10));
        painter.drawText(QRectF(page.right() - 120 - i * 130, 558, 56, 14), Qt::AlignRight, u"محاولة %1"_s.arg(i + 1));
    }
    painter.drawText(QRectF(page.left(), 620, page.width() / 2, 14), Qt::AlignCenter, u"توقيع العميل"_s);
    painter.drawText(QRectF(page.center().x(), 620, page.width() / 2, 14), Qt::AlignCenter, u"توقيع المندوب"_s);
}

// Draws every label in one document on the calling thread, so its rate is to be compared with the
// layout's rate on one core.
double secondsStraightWithQPainter(const QList<tarvo::Shipment>& shipments, const tarvo::pdf::PdfFonts& fonts) {
    QElapsedTimer timer;
    timer.start();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and the painter live in a block of their own: leaving it destroys the painter
        // first and then the writer, which completes the PDF in the buffer before the bytes are
        // used and the timer is read.
        QPdfWriter writer(&buffer);
        // Makes one painter unit one point, the unit of the positions in paintLabelByHand.
        writer.setResolution(72);
        // No margins, because the page rectangle of the label already leaves 18 points around it.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&writer);
        painter.setLayoutDirection(Qt::RightToLeft);
        for (int i = 0; i < shipments.size(); ++i) {
            // The writer begins with a page of its own, so a new one is needed only from the
            // second label on; asking for one each time would leave an empty page at the front.
            if (i > 0) writer.newPage();
            paintLabelByHand(painter, shipments[i], fonts);
        }
    }
    benchmark::DoNotOptimize(bytes.data());
    return timer.nsecsElapsed() / 1e9;
}

// All ways in turn within each iteration, so a busy machine slows them alike and the ratios hold.
void BM_LabelsThroughTheLayoutBesideStraightQPainter(benchmark::State& state) {
    // Shipments and fonts are made once, outside the timings, and the three ways share them, so
    // they differ only in how the pages are produced.
    const QList<tarvo::Shipment> shipments = tarvo::bench::labelShipments(labelCount);
    const tarvo::pdf::PdfFonts fonts = tarvo::printFonts();
    for (auto _ : state) {
        const double layoutSeconds = secondsThroughTheLayout(shipments, fonts, 1);
        const double coresSeconds = secondsThroughTheLayout(shipments, fonts, 0);
        const double straightSeconds = secondsStraightWithQPainter(shipments, fonts);
        // The library's report shows the run on every core; the other two ways appear only in the
        // lines main prints.
        state.SetIterationTime(coresSeconds);
        layoutTotals.seconds += layoutSeconds;
        layoutTotals.units += labelCount;
        coresTotals.seconds += coresSeconds;
        coresTotals.units += labelCount;
        painterTotals.seconds += straightSeconds;
        painterTotals.units += labelCount;
    }
}

// ReportLab's rate from its script beside this file, or 0 when it cannot run here.
double reportLabLabelsPerSecond() {
    QProcess script;
    script.start(u"/usr/bin/python3"_s,
                 {QStringLiteral(TARVO_BENCH_SOURCE_DIR "/reportlab_labels.py"), u"1000"_s, u"1"_s});
    // The wait ends after five minutes and also fails when the script could not be started. Each
    // such case, like a non-zero exit code, gives 0, which main reports as not measured. A script
    // still running is killed when the QProcess is destroyed.
    if (!script.waitForFinished(300'000) || script.exitCode() != 0) return 0;
    // Takes the whole number that follows "per second: " in the script's output; output without it
    // gives 0 as well.
    const auto match =
        QRegularExpression(u"per second: (\\d+)"_s).match(QString::fromUtf8(script.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toDouble() : 0;
}

// Times creating and saving the document together, while the job, the design and the fonts are
// made beforehand.
void BM_RunsheetOf500Rows(benchmark::State& state) {
    tarvo::RunsheetPrintJob job;
    job.runsheetId = 90210;
    job.shipments = tarvo::bench::labelShipments(runsheetRows);
    job.createdAt = QDateTime::currentDateTime();
    // Taken from createdAt and not from a second clock reading, so both times on the sheet are the
    // same.
    job.printedAt = job.createdAt;
    const tarvo::RunsheetDesign design =
        tarvo::RunsheetDesign::read(std::nullopt, tarvo::RunsheetPrintTemplate::visual, false, true);
    const tarvo::pdf::PdfFonts fonts = tarvo::printFonts(design.fontFamily);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const tarvo::pdf::PdfDocument document = tarvo::createRunsheetDocument(job, design, QImage(), fonts);
        const QByteArray bytes = document.save();
        benchmark::DoNotOptimize(bytes.data());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        runsheetTotals.seconds += seconds;
        // The page count is asked of the document, since how many pages 500 rows fill depends on
        // the layout.
        runsheetTotals.units += document.pageCount();
    }
}

BENCHMARK(BM_LabelsThroughTheLayoutBesideStraightQPainter)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK(BM_RunsheetOf500Rows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    tarvo::keepFreedMemoryForReuse();  // as the application does at start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // No widgets are used here, so the GUI application is enough for fonts and painting.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // One benchmark fills all the label totals, so they are present together or not at all.
    if (layoutTotals.units && painterTotals.units) {
        std::printf(
            "labels per second: one core %.0f, %d cores %.0f (%.2f times one core), straight QPainter %.0f "
            "(ratio to one core %.2f)\n",
            layoutTotals.perSecond(), QThread::idealThreadCount(), coresTotals.perSecond(),
            coresTotals.perSecond() / layoutTotals.perSecond(), painterTotals.perSecond(),
            painterTotals.perSecond() / layoutTotals.perSecond());
        // The script runs after the benchmarks have ended, so it does not compete with them for
        // the processor, and only when there are label rates to set beside it.
        if (const double reportLab = reportLabLabelsPerSecond(); reportLab > 0)
            std::printf("ReportLab %.0f labels per second: one core %.1f times it, %d cores %.1f times it\n", reportLab,
                        layoutTotals.perSecond() / reportLab, QThread::idealThreadCount(),
                        coresTotals.perSecond() / reportLab);
        else
            std::printf("ReportLab not measured (needs Debian's python3-reportlab)\n");
    }
    if (runsheetTotals.units)
        std::printf("runsheet of %d rows: %.1f pages per second\n", runsheetRows, runsheetTotals.perSecond());
    return 0;
}
