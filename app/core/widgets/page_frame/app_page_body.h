#pragma once

#include <QtCore/QMargins>
#include <QtWidgets/QScrollArea>

namespace tarvo {

// The body of a page, and the one way a page scrolls: the child with its padding, as wide as the room
// it is given but never wider than the maximum width, centred; when it is taller than the room it
// scrolls vertically, and sideways only when the room is narrower than the child can be. The child
// fills the room's height, so it ends with a Stretch to keep its content at the top. A key set on the
// body names its scroll area. Its boxes (and a bare child box) keep what they show when the page's
// height changes, so only what moved or was newly uncovered is painted again.
//   auto* body = withKey(new AppPageBody(Column{filters, table, Stretch{}}.build()), u"shipments-list"_s);
//   body->setContentPadding(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
//   Column{header, Flex{1, body}}.attachTo(this);
// A scrolling panel (a list in a side bar) is a body without a maximum width:
//   new AppPageBody(list, AppPageBody::fullWidth)
class AppPageBody : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int defaultMaximumWidth = 1280;
    static constexpr int fullWidth = QWIDGETSIZE_MAX;

    explicit AppPageBody(QWidget* child = nullptr, int maximumWidth = defaultMaximumWidth, QWidget* parent = nullptr);

    void setChild(QWidget* child);
    QWidget* child() const { return child_; }
    void setContentPadding(const QMargins& padding);
    void setMaximumContentWidth(int width);
    // The centred box holding the padded child.
    QWidget* contentBox() const { return box_; }

private:
    void arrangeBox();

    QWidget* box_;
    QWidget* child_ = nullptr;
    QMargins padding_;
};

}  // namespace tarvo
