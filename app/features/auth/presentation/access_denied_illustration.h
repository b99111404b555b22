#pragma once

class QWidget;

namespace tarvo {

// The picture of the pages that turn an account away: a refused account card, 190 units square.
QWidget* accessDeniedIllustration();

}  // namespace tarvo
