#include "core/printing/documents/info_grid.h"

#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_wrap.h"

namespace tarvo {

// Names of the document blocks one by one: a whole-namespace directive would reach the files compiled
// after this one in its batch.
using pdf::BlockPtr;
using pdf::column;

namespace {

constexpr qreal infoCellWidth = 245;
constexpr qreal infoCellPadding = 8;
constexpr qreal infoCellRadius = 6;
constexpr qreal infoGridSpacing = 8;

}  // namespace

BlockPtr infoCell(const DocumentText& text, const QString& label, const QString& value) {
    return box(column({text(label, 8), text(value, 12, true)}),
               {.padding = QMarginsF(infoCellPadding, infoCellPadding, infoCellPadding, infoCellPadding),
                .radius = infoCellRadius,
                .fill = AppPalette::grey100,
                .width = infoCellWidth});
}

BlockPtr infoGrid(std::vector<BlockPtr> cells) { return wrap(std::move(cells), infoGridSpacing, infoGridSpacing); }

}  // namespace tarvo
