#pragma once

#include "core/widgets/page_frame/card_frame.h"

#include <QtCore/QMargins>

class QHBoxLayout;
class QVBoxLayout;

namespace tarvo {

class ThemeDivider;
class ThemedText;

// A titled card grouping part of a page. The header row (accent bar, title, trailing control) and its
// divider exist only when a title or a trailing control is given.
class AppSectionCard : public CardFrame {
    Q_OBJECT
public:
    static constexpr int defaultPadding = 20;

    explicit AppSectionCard(QWidget* child = nullptr, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setTrailing(QWidget* trailing);
    void setChild(QWidget* child);
    void setContentPadding(const QMargins& padding);

    bool hasHeader() const { return !title_.isEmpty() || trailing_; }

private:
    void showHeader();

    QString title_;
    QWidget* trailing_ = nullptr;
    QWidget* child_ = nullptr;
    QWidget* header_;
    QHBoxLayout* headerRow_;
    ThemedText* titleText_;
    ThemeDivider* divider_;
    QVBoxLayout* childBox_;
};

}  // namespace tarvo
