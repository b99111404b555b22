/*
 * Looks a text up in the recent generation, then in the older one, and shapes it only when both
 * miss. A hit in the older generation moves the same layout object across.
 */
#include "core/widgets/data_table/cell_text_layouts.h"

#include <QtGui/QTextOption>
#include <QtWidgets/QStyle>

namespace tarvo {

namespace {

// A few screens of cells of a wide table.
constexpr qsizetype generationSize = 2048;

}  // namespace

size_t qHash(const CellTextLayouts::Key& key, size_t seed) noexcept {
    return qHashMulti(seed, key.text, key.font, key.width, int(key.direction), key.alignment, key.wraps);
}

const QTextLayout& CellTextLayouts::layoutFor(Key key) {
    if (const auto found = recent_.constFind(key); found != recent_.cend()) return **found;
    std::shared_ptr<QTextLayout> layout = older_.take(key);
    if (!layout) {
        layout = std::make_shared<QTextLayout>(key.text, key.font);
        QTextOption option;
        option.setWrapMode(key.wraps ? QTextOption::WordWrap : QTextOption::ManualWrap);
        option.setTextDirection(key.direction);
        // Turns leading and trailing into left or right for the key's direction.
        option.setAlignment(QStyle::visualAlignment(key.direction, Qt::Alignment::fromInt(key.alignment)));
        layout->setTextOption(option);
        layout->beginLayout();
        qreal height = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(key.width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout->endLayout();
    }
    // With 2048 recent entries the next insert first makes them the older generation, dropping the
    // previous one, so at most 4096 are held. A returned reference is good only until its entry is
    // dropped, so use it before asking for more layouts.
    if (recent_.size() >= generationSize) older_ = std::exchange(recent_, {});
    return **recent_.insert(std::move(key), std::move(layout));
}

void CellTextLayouts::clear() {
    recent_.clear();
    older_.clear();
}

}  // namespace tarvo
