#pragma once

#include "core/printing/layout/pdf_document.h"
#include "core/printing/layout/pdf_text.h"

#include <QtCore/QList>
#include <QtGui/QImage>
#include <optional>

namespace tarvo {

struct AwbConfig;
struct Shipment;

// The AWB document of the shipments in list order, each shipment's copies one after another (1 to 5 of
// them): one page per label and copy on the configuration's paper, or runs of labels on A4 sheets for the
// multi-up papers. Every label is exactly one page or cell; it shrinks, never flows.
pdf::PdfDocument createAwbDocument(const QList<Shipment>& shipments, const std::optional<AwbConfig>& config,
                                   const QImage& logo, const pdf::PdfFonts& fonts);

// The fewest shipments whose labels fill whole sheets of the configuration's paper (1 for one label a
// page): a document split after a multiple of them has the same pages as the whole.
qsizetype awbShipmentsPerWholeSheets(const std::optional<AwbConfig>& config);

// The copies a configuration prints of each label: its default copies held to 1 to 5, one without it.
int awbCopies(const std::optional<AwbConfig>& config);

}  // namespace tarvo
