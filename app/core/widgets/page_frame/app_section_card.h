#pragma once

#include "core/theme/app_space.h"
#include "core/theme/text_style.h"
#include "core/widgets/page_frame/card_frame.h"

#include <QtCore/QMargins>
#include <functional>
#include <optional>

namespace tarvo {

class ThemeDivider;
class ThemedText;

// A titled card grouping part of a page. The header row (accent bar, title, trailing control) and its
// divider exist only when a title or a trailing control is given.
class AppSectionCard : public CardFrame {
    Q_OBJECT
public:
    static constexpr int defaultPadding = AppSpace::s20;

    explicit AppSectionCard(QWidget* child = nullptr, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // A line under the title, in the secondary style; empty shows none.
    void setSubtitle(const QString& subtitle);
    // The accent bar's colour in place of the theme's primary colour.
    void setAccent(std::optional<quint32> colour);
    void setTrailing(QWidget* trailing);
    void setChild(QWidget* child);
    void setContentPadding(const QMargins& padding);

    // The look of report cards: no accent bar, divider or trailing control; the title (and the subtitle
    // `subtitleGap` under it) stand inside the content padding, `gap` above the child.
    struct PlainHeader {
        std::function<TextStyle()> title;
        std::function<TextStyle()> subtitle;
        int titleLines = 2;
        int subtitleGap = AppSpace::s2;
        int gap = AppSpace::s12;
    };
    void setPlainHeader(PlainHeader header);

    bool hasHeader() const { return !title_.isEmpty() || trailing_; }

private:
    // Lays the header row and the padded child out anew whenever one of them changes.
    void arrange();
    void arrangePlain();
    void showHeader();

    QString title_;
    std::optional<PlainHeader> plain_;
    std::optional<quint32> accentColour_;
    QWidget* trailing_ = nullptr;
    QWidget* child_ = nullptr;
    QMargins contentPadding_{defaultPadding, defaultPadding, defaultPadding, defaultPadding};
    QWidget* header_;
    QWidget* accent_;
    ThemedText* titleText_;
    ThemedText* subtitleText_;
    ThemeDivider* divider_;
};

}  // namespace tarvo
