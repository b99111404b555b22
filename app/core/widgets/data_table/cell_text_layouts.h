#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtGui/QFont>
#include <QtGui/QTextLayout>
#include <memory>

namespace tarvo {

// Laid-out lines of cell text, kept between frames so a scrolled table shapes each text once instead of
// on every paint. A layout is made exactly as the style lays out a cell's text that does not wrap (its
// own order, its alignment, the width of the text's room, whether it may wrap), so drawing a layout of one
// line gives the style's pixels. The
// most recent few thousand are kept; `clear` drops them all (a new language or theme).
class CellTextLayouts {
public:
    struct Key {
        QString text;
        QFont font;
        int width;
        Qt::LayoutDirection direction;
        int alignment;
        bool wraps;
        friend bool operator==(const Key&, const Key&) = default;
    };

    const QTextLayout& layoutFor(Key key);
    void clear();
    qsizetype size() const { return recent_.size() + older_.size(); }

private:
    using Layouts = QHash<Key, std::shared_ptr<QTextLayout>>;
    // Two generations: the older is dropped when the recent one fills, and a layout used again moves up.
    Layouts recent_;
    Layouts older_;
};

size_t qHash(const CellTextLayouts::Key& key, size_t seed = 0) noexcept;

}  // namespace tarvo
