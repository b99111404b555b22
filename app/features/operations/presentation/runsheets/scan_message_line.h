#pragma once

#include "core/widgets/text/tinted_notice.h"

namespace tarvo {

struct ScanVerdict;

// The line under a scan field that reports the last code: its icon and its bold text in the colour of
// what the code came to, on a box tinted with that colour. A change is announced to screen readers.
class ScanMessageLine : public TintedNotice {
    Q_OBJECT
public:
    ScanMessageLine(const QString& key, QWidget* parent = nullptr);

    // Shows the message; an empty text hides the line.
    void showMessage(const QString& text, quint32 colour, AppGlyph glyph);
    // A scan's verdict: a check in green, a warning in amber, an error mark in red.
    void showVerdict(const ScanVerdict& verdict);
    quint32 colour() const { return colour_; }

private:
    quint32 colour_;
};

}  // namespace tarvo
