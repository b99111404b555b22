#pragma once

namespace tarvo {

// The spacing scale in logical pixels: every padding, margin and gap of a block or screen is one of
// these steps (or a measure its block names), never a literal. Half steps of the 4-pixel grid below 16,
// whole and double steps above.
struct AppSpace {
    static constexpr int s2 = 2;
    static constexpr int s4 = 4;
    static constexpr int s6 = 6;
    static constexpr int s8 = 8;
    static constexpr int s10 = 10;
    static constexpr int s12 = 12;
    static constexpr int s14 = 14;
    static constexpr int s16 = 16;
    static constexpr int s20 = 20;
    static constexpr int s24 = 24;
    static constexpr int s32 = 32;
    static constexpr int s40 = 40;
    static constexpr int s48 = 48;
};

}  // namespace tarvo
