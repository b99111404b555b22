#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtGui/QIcon>
#include <QtCore/QList>
#include <functional>

class QLayout;

namespace tarvo {

class AppBackButton;
class ThemedText;

// The band at the top of a page: an optional leading button, the eyebrow pill, title and subtitle,
// and the action area. Under 900 offered pixels, or when the text scale enlarges type by more than a
// fifth, the actions move onto their own line.
class AppPageHeader : public View {
    Q_OBJECT
public:
    static constexpr int stackedBelowWidth = 900;

    explicit AppPageHeader(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    // Empty hides the subtitle or the eyebrow.
    void setSubtitle(const QString& subtitle);
    void setEyebrow(const QString& eyebrow);
    // Accepted so pages can hand the same parameters everywhere; the header shows no icon.
    void setIcon(const QIcon& icon) { icon_ = icon; }
    void setLeading(QWidget* leading);
    // The way back of a pushed page: a back button leading the header (named by `key`), and Alt+Left,
    // the mouse's Back button and Escape while the page is shown (see page_way_back.h).
    AppBackButton* setBack(std::function<void()> onBack, const QString& key = u"page_back"_s, TextSource name = {});
    void setPrimaryAction(QWidget* primary);
    void setActions(const QList<QWidget*>& actions);
    // A wrapping row of chips under the subtitle (status chips of the page's subject); none hides it.
    void setChips(const QList<QWidget*>& chips);
    // How much the text scale in force enlarges a size of 1.
    void setTextScale(qreal scaleOfOne);

    bool isStacked() const { return stacked_; }
    bool hasActionArea() const;
    // As tall as its texts need at the width it has (hint_at_own_width.h).
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the band out anew when it stacks or unstacks, or gains a leading button.
    void applyMode();
    void refillActions();

    QIcon icon_;
    qreal textScale_ = 1.0;
    bool stacked_ = false;
    bool modeApplied_ = false;
    QWidget* leading_ = nullptr;
    QWidget* primary_ = nullptr;
    QList<QWidget*> actions_;
    QWidget* eyebrowPill_ = nullptr;
    ThemedText* eyebrow_ = nullptr;
    ThemedText* title_ = nullptr;
    ThemedText* subtitle_ = nullptr;
    QWidget* actionArea_ = nullptr;
    QLayout* actionFlow_ = nullptr;
    QList<QWidget*> chips_;
    QWidget* chipArea_ = nullptr;
    QLayout* chipFlow_ = nullptr;
};

}  // namespace tarvo
