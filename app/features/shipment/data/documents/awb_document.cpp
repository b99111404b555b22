/*
 * Lays shipments out as label pages along one of two paths, chosen by whether the paper has a
 * sheet layout. Without one, each copy gets a page of its own. With one, shipments and copies are
 * flattened into a single list of labels, cut into runs of one sheet's size and drawn as a grid.
 * Both paths and the whole-sheet arithmetic take their copies from awbCopies, which keeps them in
 * step when a long list is split.
 */
#include "features/shipment/data/documents/awb_document.h"

#include "core/printing/awb_paper_format.h"
#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_direction.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_lines.h"
#include "core/printing/layout/pdf_scaling.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/print_options.h"
#include "features/shipment/data/documents/awb_page_input.h"
#include "features/shipment/data/documents/classic_label.h"
#include "features/shipment/data/documents/custom_visual_page.h"
#include "features/shipment/data/documents/label_strip.h"
#include "features/shipment/data/documents/mini_label.h"

#include <numeric>

namespace tarvo {

using namespace pdf;

namespace {

// For pages holding one label. Sheets are laid out left to right instead, and each filled cell
// turns its own content right to left.
constexpr LayoutContext awbRightToLeft{Qt::RightToLeft};
// The gap that holds a cut line, the same between columns and between rows; the outer edges get
// none.
constexpr qreal awbCutBand = 12;
constexpr LineStyle awbCutLine{.thickness = 0.6, .color = AppPalette::grey600, .dash = 3};

bool awbHasElements(const AwbConfig* config) {
    if (!config) return false;
    // Looked up with find, so a missing key, a value that is not an array and an empty array all
    // mean there is no custom layout.
    const auto elements = config->visualLayout.find("elements");
    return elements != config->visualLayout.end() && elements->is_array() && !elements->empty();
}

// One label page: the custom elements when there are any, the compact strip on square paper, else the
// classic label.
BlockPtr awbPage(const AwbPageInput& input) {
    const AwbConfig* config = input.config;
    // Custom elements win over the paper's own design, even on square paper. config is not null
    // here, because awbHasElements refuses null.
    if (awbHasElements(config)) return customVisualPage(input, awbPageFormat(config->paperSize).contentSize());
    if (config && config->paperSize == u"Label_100x100"_s)
        return labelStrip(input, input.copies > 1 ? std::optional(input.copyLine()) : std::nullopt, true);
    return classicLabel(input);
}

BlockPtr awbSheet(const std::vector<std::pair<const Shipment*, int>>& run, const AwbSheetLayout& layout,
                  const AwbConfig* config, int copies, const QImage* logo, const DocumentText& text) {
    // When the layout names a paper for its cells, labels are made as if for that paper. The size
    // is changed on a copy, so the caller's configuration stays as it was, and the copy lives here
    // because cell points into it.
    std::optional<AwbConfig> cellConfig;
    if (layout.cellPaperSize) {
        if (config) {
            cellConfig = config->copyWith({.paperSize = *layout.cellPaperSize});
        } else {
            cellConfig = AwbConfig();
            cellConfig->id = u"sheet-label"_s;
            cellConfig->paperSize = *layout.cellPaperSize;
        }
    }
    const auto cell = [&](int index) -> BlockPtr {
        // A short run leaves blank cells that still take their share of the space: 3 labels on a 2
        // by 2 sheet keep their size, and the fourth cell stays empty.
        if (index >= int(run.size())) return space(0, 0);
        const AwbPageInput input{*run[std::size_t(index)].first,
                                 cellConfig ? &*cellConfig : config,
                                 run[std::size_t(index)].second,
                                 copies,
                                 logo,
                                 text};
        if (!cellConfig)
            return directed(
                Qt::RightToLeft,
                labelStrip(input, copies > 1 ? std::optional(input.copyLine()) : std::nullopt, layout.columns > 1));
        // The label is laid out for the content area of its own paper and then fitted into the
        // cell.
        return fitted(directed(Qt::RightToLeft, awbPage(input)), awbPageFormat(cellConfig->paperSize).contentSize());
    };
    std::vector<Flexed> rows;
    for (int r = 0; r < layout.rows; ++r) {
        if (r > 0) rows.emplace_back(horizontalLine(awbCutBand, awbCutLine));
        std::vector<Flexed> cells;
        for (int c = 0; c < layout.columns; ++c) {
            if (c > 0) cells.emplace_back(verticalLine(awbCutBand, awbCutLine));
            // Labels fill a row before moving down: with 2 columns, row 1 starts at label 2.
            cells.emplace_back(cell(r * layout.columns + c), 1);
        }
        rows.emplace_back(row(std::move(cells)), 1);
    }
    return column(std::move(rows));
}

}  // namespace

int awbCopies(const std::optional<AwbConfig>& config) {
    return PrintOptions::clampedCopies(config ? config->defaultCopies : 1);
}

qsizetype awbShipmentsPerWholeSheets(const std::optional<AwbConfig>& config) {
    const std::optional<AwbSheetLayout> sheet = config ? awbSheetLayoutFor(config->paperSize) : std::nullopt;
    if (!sheet) return 1;
    const qsizetype copies = awbCopies(config);
    // The least common multiple is the smallest number of labels that fills whole sheets without
    // splitting a shipment's copies. With 4 labels a sheet and 3 copies it is 12, so 12 / 3 = 4
    // shipments fill 3 sheets. Copies are at least 1, so the division holds.
    return std::lcm(qsizetype(sheet->perSheet()), copies) / copies;
}

PdfDocument createAwbDocument(const QList<Shipment>& shipments, const std::optional<AwbConfig>& config,
                              const QImage& logo, const PdfFonts& fonts) {
    const DocumentText text{fonts};
    const AwbConfig* settings = config ? &*config : nullptr;
    const QImage* logoImage = logo.isNull() ? nullptr : &logo;
    const int copies = awbCopies(config);
    const PageFormat format = awbPageFormat(config ? std::optional(config->paperSize) : std::nullopt);
    PdfDocument document;
    const std::optional<AwbSheetLayout> sheet = config ? awbSheetLayoutFor(config->paperSize) : std::nullopt;
    if (!sheet) {
        const bool mini = config && config->paperSize == u"Thermal_2x1"_s;
        for (const Shipment& shipment : shipments) {
            for (int copy = 1; copy <= copies; ++copy) {
                const AwbPageInput input{shipment, settings, copy, copies, logoImage, text};
                // The mini paper is tested before awbPage, so custom elements have no effect on
                // it.
                document.addPage(format, mini ? miniLabel(input) : awbPage(input), awbRightToLeft);
            }
        }
        return document;
    }
    // Entries point into the caller's list, which must stay unchanged while the sheets are built.
    std::vector<std::pair<const Shipment*, int>> entries;
    for (const Shipment& shipment : shipments)
        for (int copy = 1; copy <= copies; ++copy) entries.emplace_back(&shipment, copy);
    const std::size_t perSheet = std::size_t(sheet->perSheet());
    for (std::size_t start = 0; start < entries.size(); start += perSheet) {
        const std::vector<std::pair<const Shipment*, int>> run(
            entries.begin() + qsizetype(start),
            entries.begin() + qsizetype(std::min(entries.size(), start + perSheet)));
        document.addPage(format, awbSheet(run, *sheet, settings, copies, logoImage, text), {Qt::LeftToRight});
    }
    return document;
}

}  // namespace tarvo
