/*
 * Passes the parent to View and defines the destructor out of line.
 */
#include "framework/state/consumer_view.h"

namespace tarvo {

ConsumerView::ConsumerView(QWidget* parent) : View(parent) {}

ConsumerView::~ConsumerView() = default;

}  // namespace tarvo
