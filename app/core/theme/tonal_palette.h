#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

// Colours of one hue and chroma at any tone from 0 (black) to 100 (white).
class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    quint32 tone(double tone) const;

private:
    double hue_;
    double chroma_;
};

}  // namespace tarvo
