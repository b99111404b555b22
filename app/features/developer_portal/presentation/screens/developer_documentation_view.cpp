/*
 * Builds the documentation page in small steps, fits it to its width and scrolls it to anchors.
 * The constructor makes the frame and empty deferred blocks; a zero timer then runs takeNextStep,
 * which fills the blocks from top to bottom, and complete_ turns true only after the last. Until
 * then scrollToKey just remembers the wanted anchor, because positions still shift; afterwards it
 * animates the scroll bar. The section given at opening waits for both the first frame and
 * completion. Sections report their blocks through attach and share state_ through
 * DocsPageContext.
 */
#include "features/developer_portal/presentation/screens/developer_documentation_view.h"

#include "core/network/laravel/backend_session.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/deferred_block.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/text_selection_area.h"
#include "features/developer_portal/presentation/sections/api_reference_section.h"
#include "features/developer_portal/presentation/sections/auth_section.h"
#include "features/developer_portal/presentation/sections/downloads_section.h"
#include "features/developer_portal/presentation/sections/quick_start_section.h"
#include "features/developer_portal/presentation/sections/reference_sections.h"
#include "features/developer_portal/presentation/sections/webhooks_section.h"
#include "features/developer_portal/presentation/widgets/doc_search_dialog.h"
#include "features/developer_portal/presentation/widgets/docs_frame_parts.h"
#include "features/developer_portal/presentation/widgets/docs_navigation.h"
#include "framework/async/launch.h"
#include "framework/platform/platform_registrar.h"
#include "framework/routing/app_router.h"
#include "framework/view/first_frame.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEasingCurve>
#include <QtCore/QTimer>
#include <QtCore/QVariantAnimation>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>
#include <utility>

namespace tarvo {

namespace {

constexpr int scrollDurationMs = 350;
// A share of the viewport's height left free above the block that is scrolled to.
constexpr double anchorFromTop = 0.05;
constexpr int drawerWidth = 300;
constexpr int footerGap = 60;

// The drawer: the navigation at the leading side over a dimmed cover; a press on the cover closes it. The
// navigation is made when the drawer first opens, as most readers never open it.
class DocsDrawer : public QWidget {
public:
    DocsDrawer(QWidget* page, std::function<QWidget*()> navigation, std::function<void()> close)
        : QWidget(page), navigation_(std::move(navigation)), close_(std::move(close)) {
        setObjectName(u"docs-drawer"_s);
        panel_ = withKey(new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), 0}; }),
                         u"docs-drawer-panel"_s);
        panel_->setParent(this);
        // Qt shows child widgets together with their parent unless they were hidden explicitly, so
        // without this the drawer would open with the page.
        hide();
    }
    void open() {
        // The exchange empties navigation_, so the panel is filled on the first opening only.
        if (navigation_) Column{std::exchange(navigation_, nullptr)()}.attachTo(panel_);
        // Size and side are worked out at each opening, as the page's width or the text direction
        // may have changed since the last. On a page 700 wide the panel starts at x 400 in a
        // right-to-left layout and at 0 otherwise; on one 240 wide it takes the full 240.
        setGeometry(parentWidget()->rect());
        const int w = std::min(drawerWidth, width());
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        panel_->setGeometry(rtl ? width() - w : 0, 0, w, height());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 110));
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Qt hands a press that the panel leaves unhandled on to this widget, so the position is
        // checked to keep such a press from closing the drawer.
        if (!panel_->geometry().contains(event->position().toPoint())) close_();
    }

private:
    QWidget* panel_;
    std::function<QWidget*()> navigation_;
    std::function<void()> close_;
};

}  // namespace

DeveloperDocumentationView::DeveloperDocumentationView(std::optional<QString> section, bool embedded, QWidget* parent)
    : ConsumerView(parent), section_(std::move(section)), embedded_(embedded) {
    setObjectName(u"developer-documentation"_s);
    const DocsPageContext context{&state_, [this](DocsAnchor anchor, QWidget* block) { attach(anchor, block); },
                                  [this] { openConsole(); }};
    overview_ = withKey(new RebuiltRegion, u"docs-overview-region"_s);
    // The overview is no stage: it can be an anchor right away, and arrange() supplies its
    // content.
    attach(DocsAnchor::overview, overview_);
    // Estimated heights at 1280 wide; they only hold the scroll range steady while the document is laid out.
    const auto stage = [](int estimatedHeight, std::function<QWidget*()> make) {
        return Stage{new DeferredBlock(estimatedHeight), std::move(make)};
    };
    // The order here is both the order on the page and the order of building. The makers run after
    // the constructor has returned, so they hold context by value; a reference would dangle. The
    // column already puts s40 between blocks, so the footer adds only what is missing to
    // footerGap.
    stages_ = {
        stage(800, [context] { return new QuickStartSection(context); }),
        stage(1500, [context] { return new AuthSection(context); }),
        stage(900, [context] { return idempotencySection(context); }),
        stage(3000, [context] { return new ApiReferenceSection(context); }),
        stage(2600, [context] { return new WebhooksSection(context); }),
        stage(700, [context] { return errorsSection(context); }),
        stage(500, [context] { return downloadsSection(context); }),
        stage(100, [] { return Column{Space{footerGap - AppSpace::s40}, docsFooter()}.build(); }),
    };
    std::vector<LayoutItem> blocks{overview_};
    for (const Stage& s : stages_) blocks.emplace_back(s.block);
    blocks.emplace_back(Stretch{});
    QWidget* column = Column(std::move(blocks)).spacing(AppSpace::s40).build();
    new TextSelectionArea(column);
    body_ = withKey(new AppPageBody(column, maximumColumnWidth), u"developer-documentation-column"_s);
    // The embedded page gets the column alone. topBar_, sidebar_, contents_ and drawer_ are made
    // only in the other branch, so code that uses them has to check for this first.
    if (embedded_) {
        Column{body_}.attachTo(this);
    } else {
        topBar_ = withKey(new RebuiltRegion, u"docs-top-bar"_s);
        const auto go = [this](DocsAnchor anchor) { scrollToKey(anchor); };
        sidebar_ = withKey(new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), 0}; }),
                           u"docs-sidebar"_s);
        Column{docsNavigation({go, [this] { openConsole(); }, {}})}.attachTo(sidebar_);
        sidebar_->setFixedWidth(sidebarWidth);
        contents_ = withKey(new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), 0}; }),
                            u"docs-contents"_s);
        Column{docsTableOfContents(go)}.attachTo(contents_);
        contents_->setFixedWidth(contentsWidth);
        Column{topBar_, Flex{1, Row{sidebar_, Flex{1, body_}, contents_}}}.attachTo(this);
        drawer_ = new DocsDrawer(
            this, [this, go] { return docsNavigation({go, [this] { openConsole(); }, [this] { closeDrawer(); }}); },
            [this] { closeDrawer(); });
    }
    // Comes after the widgets are made, since arrange() uses the body, the overview region and the
    // panels.
    arrange(width());
    platformRegistrar().appSwitcher().setDescription(switcherDescription());
    notifyWhenFirstFrameReady(this, [this] {
        firstFrameDrawn_ = true;
        scrollToSectionWhenReady();
    });
    // A zero timer rather than a chain of posted calls, so other timers and input get their turns
    // between the steps.
    steps_ = new QTimer(this);
    steps_->setInterval(0);
    connect(steps_, &QTimer::timeout, this, [this] { takeNextStep(); });
    steps_->start();
}

// Does one piece of work per timer turn: places a block's content, measures it, or reveals it and
// moves on to the next block. The calls must come in this order, and a stage's content is made
// only when its turn comes.
void DeveloperDocumentationView::takeNextStep() {
    if (nextStage_ >= stages_.size()) return;
    Stage& stage = stages_[nextStage_];
    if (!stage.block->isPlaced()) {
        stage.block->place(stage.make());
        return;
    }
    if (!stage.block->isMeasured()) {
        stage.block->measure();
        return;
    }
    stage.block->reveal();
    if (++nextStage_ < stages_.size()) return;
    steps_->stop();
    // A turn later, with the last block's size passed up to the scrolling body.
    QTimer::singleShot(0, this, [this] {
        // Delivers the layout requests still waiting in the queue, so that the positions read
        // below are final.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Must be set before the jump below, or scrollToKey would only store the anchor again.
        complete_ = true;
        // Taking the jump out also clears it, so it runs once. It replaces the section the page
        // was opened with, which would otherwise scroll the reader away again.
        if (const std::optional<DocsAnchor> jump = std::exchange(pendingJump_, std::nullopt)) {
            // The reader has moved on since the page was opened.
            sectionApplied_ = true;
            scrollToKey(*jump);
        }
        scrollToSectionWhenReady();
    });
}

void DeveloperDocumentationView::scrollToSectionWhenReady() {
    // Called both at the first frame and at completion, in whichever order they come; the later
    // call passes this test. sectionApplied_ then keeps the scroll from happening twice.
    if (sectionApplied_ || !firstFrameDrawn_ || !isComplete() || !section_ || section_->isEmpty()) return;
    sectionApplied_ = true;
    // A turn later, with the document's last section laid out, so the block stands where it will be seen.
    QTimer::singleShot(0, this, [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // A section name that no anchor knows leaves the page at the top.
        if (const auto anchor = keyForSection(*section_)) scrollToKey(*anchor);
    });
}

// A later block for the same anchor replaces the earlier one.
void DeveloperDocumentationView::attach(DocsAnchor anchor, QWidget* block) { anchors_[int(anchor)] = block; }

QWidget* DeveloperDocumentationView::anchorBlock(DocsAnchor anchor) const {
    QWidget* block = anchors_.value(int(anchor));
    // A block hidden inside the page has no useful position, so it counts as absent. Visibility is
    // tested relative to the body's content, which works even while the window itself is not
    // shown.
    return block && block->isVisibleTo(body_->widget()) ? block : nullptr;
}

std::optional<int> DeveloperDocumentationView::scrollTargetFor(DocsAnchor anchor) const {
    QWidget* block = anchorBlock(anchor);
    if (!block) return std::nullopt;
    const int top = block->mapTo(body_->widget(), QPoint(0, 0)).y();
    // With a block at 2000 and a viewport 800 high, the target is 2000 - 40 = 1960. For a block
    // near the top this can fall below zero, and near the end beyond the range, hence the clamp.
    const int wanted = top - int(anchorFromTop * body_->viewport()->height());
    QScrollBar* bar = body_->verticalScrollBar();
    return std::clamp(wanted, bar->minimum(), bar->maximum());
}

void DeveloperDocumentationView::scrollToKey(DocsAnchor anchor) {
    if (!isComplete()) {
        // Only the latest request is kept: a second click while the page is being built replaces
        // the first.
        pendingJump_ = anchor;
        return;
    }
    const std::optional<int> target = scrollTargetFor(anchor);
    if (!target) return;
    QScrollBar* bar = body_->verticalScrollBar();
    // One animation is made at the first scroll and used again, so two scrolls can never pull at
    // the bar together.
    if (!scroll_) {
        scroll_ = new QVariantAnimation(this);
        scroll_->setEasingCurve(QEasingCurve::InOutCubic);
        connect(scroll_, &QVariantAnimation::valueChanged, bar, [bar](const QVariant& value) { bar->setValue(value.toInt()); });
    }
    // Stopped before it is set up anew, so a jump during a running scroll starts from where the
    // bar stands now.
    scroll_->stop();
    scroll_->setDuration(scrollDurationMs);
    scroll_->setStartValue(bar->value());
    scroll_->setEndValue(*target);
    scroll_->start();
}

void DeveloperDocumentationView::openDrawer() {
    // The cast holds because the constructor stores nothing but a DocsDrawer here; on an embedded
    // page the pointer is null and nothing opens.
    if (auto* drawer = static_cast<DocsDrawer*>(drawer_)) drawer->open();
}

void DeveloperDocumentationView::closeDrawer() {
    if (drawer_) drawer_->hide();
}

void DeveloperDocumentationView::showSearch() {
    // The page is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, whereas captures would die with the temporary lambda at the first
    // suspension.
    launch(
        [](QPointer<DeveloperDocumentationView> self) -> QCoro::Task<> {
            const std::optional<DocSearchItem> chosen = co_await DocSearchPanel::run(self);
            // The page may have been closed while the search was open, and the search may have
            // ended without a choice.
            if (!self || !chosen) co_return;
            if (const auto anchor = keyForSection(chosen->section)) self->scrollToKey(*anchor);
        }(this),
        "Searching the documentation");
}

void DeveloperDocumentationView::openConsole() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    if (!router) return;
    bool signedIn = false;
    // If the session cannot be read, the reader counts as signed out and is sent to the login
    // page.
    try {
        signedIn = BackendSession::instance().user().has_value();
    } catch (...) {
        signedIn = false;
    }
    // If the first navigation throws, the login route is tried instead.
    try {
        router->go(signedIn ? integrationsSettingsRoute() : loginRoute());
    } catch (...) {
        router->go(loginRoute());
    }
}

// Runs at construction and at every resize, so the costly parts are rebuilt only when a width
// limit is crossed; the margins are simply set each time.
void DeveloperDocumentationView::arrange(int width) {
    const bool widePadding = width >= wideMarginFrom;
    const int side = widePadding ? AppSpace::s32 : AppSpace::s16;
    body_->setContentPadding(QMargins(side, AppSpace::s24, side, AppSpace::s24));
    if (widePadding_ != widePadding) {
        widePadding_ = widePadding;
        const DocsFrameActions actions{[this](DocsAnchor a) { scrollToKey(a); }, [this] { openDrawer(); },
                                       [this] { showSearch(); }, [this] { openConsole(); }};
        overview_->setContent(docsOverview(actions, widePadding));
    }
    if (embedded_) return;
    // The widest limit is tested first. The contents panel appears only in that frame, the sidebar
    // in both wide ones, and the narrow frame has neither and relies on the drawer.
    const Frame frame = width >= contentsFrom ? Frame::wideWithContents : width >= sidebarFrom ? Frame::wide : Frame::narrow;
    if (frame_ == frame) return;
    frame_ = frame;
    const DocsFrameActions actions{[this](DocsAnchor a) { scrollToKey(a); }, [this] { openDrawer(); },
                                   [this] { showSearch(); }, [this] { openConsole(); }};
    topBar_->setContent(docsTopBar(frame != Frame::narrow, actions));
    sidebar_->setVisible(frame != Frame::narrow);
    contents_->setVisible(frame == Frame::wideWithContents);
    // With the sidebar on show, an open drawer would cover the page with the same navigation.
    if (frame != Frame::narrow) closeDrawer();
}

void DeveloperDocumentationView::resizeEvent(QResizeEvent* event) {
    arrange(event->size().width());
    ConsumerView::resizeEvent(event);
}

}  // namespace tarvo
