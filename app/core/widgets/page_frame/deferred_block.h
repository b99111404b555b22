#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

// A block of a long page whose content is made first and laid out later, so a page can make and lay
// out its blocks a turn at a time instead of all at once. Until its content is placed the block holds
// its estimated height; a placed content stays hidden (no style polish, layout or paint) until
// `reveal`, after which the block is exactly as tall as its content.
//   auto* block = new DeferredBlock(900);
//   Column{block}.attachTo(page);
//   block->place(makeSection());  // a turn later
//   block->measure();             // a turn after that (optional)
//   block->reveal();              // and another
class DeferredBlock : public QWidget {
    Q_OBJECT
public:
    explicit DeferredBlock(int estimatedHeight, QWidget* parent = nullptr);

    // Once; the block owns the content.
    void place(QWidget* content);
    // Polishes the placed content and measures it at the block's width, still hidden; nothing before
    // `place`. A page whose blocks are heavy gives this its own turn.
    void measure();
    // Shows the placed content (measured first when it was not) and lays it out at once; nothing before
    // `place`.
    void reveal();
    QWidget* content() const { return content_; }
    bool isPlaced() const { return content_ != nullptr; }
    bool isMeasured() const { return measured_; }
    bool isRevealed() const { return revealed_; }

private:
    QWidget* content_ = nullptr;
    bool measured_ = false;
    bool revealed_ = false;
};

}  // namespace tarvo
