/*
 * Stacks a page header over a scrolling body and hands each setting on to whichever of the two
 * shows it, keeping no copy itself.
 */
#include "core/widgets/page_frame/app_screen.h"

#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

AppScreen::AppScreen(QWidget* body, QWidget* parent) : View(parent) {
    setObjectName(u"app_screen"_s);
    // The header keeps its own height and the body takes the rest.
    Column{header_ = new AppPageHeader, Flex{1, body_ = new AppPageBody(body)}}.attachTo(this);
}

void AppScreen::setTitle(const QString& title) { header_->setTitle(title); }
void AppScreen::setSubtitle(const QString& subtitle) { header_->setSubtitle(subtitle); }
void AppScreen::setIcon(const QIcon& icon) { header_->setIcon(icon); }
void AppScreen::setActions(const QList<QWidget*>& actions) { header_->setActions(actions); }
// The page body deletes its earlier child, so pointers to it end here.
void AppScreen::setBody(QWidget* body) { body_->setChild(body); }
void AppScreen::setContentPadding(const QMargins& padding) { body_->setContentPadding(padding); }

}  // namespace tarvo
