/*
 * Mirrors the router's page list in a stacked layout and shows the last page on top. Each
 * currentChanged signal runs showPages, which drops pages the router no longer lists, adds new
 * ones and fades in the top page if the transition is Standard.
 */
#include "framework/routing/router_page_host.h"

#include "framework/routing/app_router.h"

#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QStackedLayout>

namespace tarvo {

RouterPageHost::RouterPageHost(AppRouter* router, QWidget* parent)
    : QWidget(parent), router_(router), stack_(new QStackedLayout(this)) {
    stack_->setContentsMargins(0, 0, 0, 0);
    connect(router, &AppRouter::currentChanged, this, [this](PageKind transition) { showPages(transition); });
    // The first fill passes no transition, so it neither fades nor sets lastTransition_.
    showPages(std::nullopt);
}

RouterPageHost::~RouterPageHost() {
    if (!router_) return;
    for (QWidget* page : router_->pages()) {
        // Pages still parented here must be detached, or the QWidget destructor would delete
        // widgets the router owns.
        if (page->parent() != this) continue;
        stack_->removeWidget(page);
        page->setParent(nullptr);
    }
}

QWidget* RouterPageHost::currentPage() const {
    return stack_->currentWidget();
}

void RouterPageHost::showPages(std::optional<PageKind> transition) {
    const QList<QWidget*> pages = router_ ? router_->pages() : QList<QWidget*>();
    // Counting down keeps the remaining indexes valid, as a removal shifts those after it.
    for (int i = stack_->count() - 1; i >= 0; --i) {
        QWidget* shown = stack_->widget(i);
        if (pages.contains(shown)) continue;
        stack_->removeWidget(shown);  // the router deletes it
        shown->hide();
    }
    for (QWidget* page : pages)
        if (stack_->indexOf(page) < 0) stack_->addWidget(page);
    if (pages.isEmpty()) return;

    QWidget* top = pages.last();
    stack_->setCurrentWidget(top);
    if (!transition) return;
    lastTransition_ = transition;
    if (*transition == PageKind::Standard) fadeIn(top);
}

void RouterPageHost::fadeIn(QWidget* page) {
    auto* effect = new QGraphicsOpacityEffect;
    page->setGraphicsEffect(effect);  // the page owns it now
    auto* animation = new QPropertyAnimation(effect, "opacity", page);
    animation->setDuration(fadeMilliseconds_);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    // Take the effect off afterwards: an opacity effect makes every repaint of the page costlier.
    connect(animation, &QPropertyAnimation::finished, page, [page, effect = QPointer(effect)] {
        // A newer fade may have replaced this effect; the comparison keeps an older animation from
        // removing it.
        if (effect && page->graphicsEffect() == effect) page->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace tarvo
