#pragma once

#include "features/developer_portal/presentation/docs_page_state.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <vector>

class QResizeEvent;
class QTimer;
class QVariantAnimation;

namespace tarvo {

class AppPageBody;
class DeferredBlock;
class RebuiltRegion;

// The partner API documentation: one scrolling, selectable document (overview, quick start,
// authentication, idempotency, API reference, webhooks, errors, downloads, footer) at most 880 wide.
// On its own it has a top bar, a sidebar from 960 wide (a drawer below) and a table of contents from
// 1200; embedded in the shell it shows the document alone. Opened with a section name, it scrolls
// there once its first frame is drawn and the document is whole; an unknown or empty name leaves it at
// the top. Below the overview, the sections and the footer stand as blocks of an estimated height; each
// is made in one turn of the event loop and laid out in the next, in document order, so opening never
// holds the window long. A jump asked for before the document is whole lands once it is. Its state
// lives as long as it is open.
class DeveloperDocumentationView : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int maximumColumnWidth = 880;
    static constexpr int wideMarginFrom = 600;
    static constexpr int sidebarFrom = 960;
    static constexpr int contentsFrom = 1200;
    static constexpr int sidebarWidth = 260;
    static constexpr int contentsWidth = 220;
    // What the platform's task switcher shows for the open page.
    static QString switcherDescription() { return u"TARVO Developers — Partner API Documentation"_s; }

    explicit DeveloperDocumentationView(std::optional<QString> section = std::nullopt, bool embedded = false,
                                        QWidget* parent = nullptr);

    const std::optional<QString>& section() const { return section_; }
    bool isEmbedded() const { return embedded_; }
    const DocsPageState& state() const { return state_; }
    // The block an anchor stands on while it is shown; none otherwise.
    QWidget* anchorBlock(DocsAnchor anchor) const;
    // Scrolls so the block's top stands at 5 % of the visible height, over 350 ms; nothing when the
    // block is not shown. Before the document is whole, the latest jump asked for waits until it is.
    void scrollToKey(DocsAnchor anchor);
    // Where scrollToKey brings the document, or none.
    std::optional<int> scrollTargetFor(DocsAnchor anchor) const;
    AppPageBody* document() const { return body_; }
    void openDrawer();
    void closeDrawer();
    void showSearch();
    void openConsole();
    // Whether every section has been made and laid out.
    bool isComplete() const { return complete_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Frame { narrow, wide, wideWithContents };
    void arrange(int width);
    void attach(DocsAnchor anchor, QWidget* block);
    void takeNextStep();
    void scrollToSectionWhenReady();

    std::optional<QString> section_;
    bool embedded_;
    DocsPageState state_;
    QHash<int, QPointer<QWidget>> anchors_;
    AppPageBody* body_;
    RebuiltRegion* topBar_ = nullptr;
    QWidget* sidebar_ = nullptr;
    QWidget* contents_ = nullptr;
    QWidget* drawer_ = nullptr;
    RebuiltRegion* overview_;
    std::optional<Frame> frame_;
    std::optional<bool> widePadding_;
    QVariantAnimation* scroll_ = nullptr;
    struct Stage {
        DeferredBlock* block;
        std::function<QWidget*()> make;
    };
    std::vector<Stage> stages_;
    std::size_t nextStage_ = 0;
    QTimer* steps_;
    bool complete_ = false;
    std::optional<DocsAnchor> pendingJump_;
    bool firstFrameDrawn_ = false;
    bool sectionApplied_ = false;
};

}  // namespace tarvo
