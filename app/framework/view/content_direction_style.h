#pragma once

#include <QtWidgets/QProxyStyle>

namespace tarvo {

// The application's style over the platform's: every text a widget draws through its style (labels,
// buttons, tool buttons, menus, tabs) that reads right to left keeps its numbers, codes, phone numbers,
// amounts and percentages as isolated left-to-right runs, as the kit's own texts do; the text a widget
// keeps is unchanged.
class ContentDirectionStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

}  // namespace tarvo
