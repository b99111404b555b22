#pragma once

#include "core/widgets/page_frame/box_painting.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QMargins>
#include <functional>
#include <optional>

class QAction;
class QBoxLayout;
class QLineEdit;

namespace tarvo {

class FlowLayout;

// The bar holding a page's search field, filter controls and actions. The search field exists only
// with a change or submit callback; with nothing at all the bar takes no room. From 640 pixels inside
// its frame everything stands on one row; below that the field spans the bar above the controls.
class AppFilterBar : public View {
    Q_OBJECT
public:
    static constexpr int oneRowFromInnerWidth = 640;
    static constexpr int searchWidthInRow = 280;

    struct Options {
        QString searchHint;  // also the field's accessible name; "Search" when empty
        std::function<void(const QString&)> onSearchChanged;
        std::function<void(const QString&)> onSearchSubmitted;
        QList<QWidget*> filters;
        QList<QWidget*> actions;
        std::optional<QMargins> padding;
    };

    explicit AppFilterBar(Options options, QWidget* parent = nullptr);

    // The screen reads and sets the search text here; null without a search field.
    QLineEdit* searchField() const { return search_; }
    bool isEmpty() const { return !search_ && filters_.isEmpty() && actions_.isEmpty(); }
    bool isOneRow() const { return oneRow_; }

    // As tall as what it holds needs at the width it has (hint_at_own_width.h).
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyWidth();
    void restyleSearch();

    QList<QWidget*> filters_;
    QList<QWidget*> actions_;
    QLineEdit* search_ = nullptr;
    QAction* searchIcon_ = nullptr;
    QWidget* filterGroup_;
    FlowLayout* filterFlow_;
    QWidget* actionGroup_;
    FlowLayout* actionFlow_;
    QBoxLayout* main_;
    bool oneRow_ = false;
    bool applied_ = false;
    CachedBoxDecoration frame_;  // the bar is redrawn with every keystroke of its search
};

}  // namespace tarvo
