#pragma once

#include "core/theme/text_style.h"

namespace tarvo {

struct AppThemeData;

// The nine text styles of screens, in the family of the theme's body text and its text colours.
class AppType {
public:
    static TextStyle pageTitle();
    static TextStyle pageTitle(const AppThemeData& theme);
    static TextStyle sectionTitle();
    static TextStyle sectionTitle(const AppThemeData& theme);
    static TextStyle cardTitle();
    static TextStyle cardTitle(const AppThemeData& theme);
    static TextStyle body();
    static TextStyle body(const AppThemeData& theme);
    static TextStyle secondary();
    static TextStyle secondary(const AppThemeData& theme);
    static TextStyle caption();
    static TextStyle caption(const AppThemeData& theme);
    static TextStyle label();
    static TextStyle label(const AppThemeData& theme);
    static TextStyle table();
    static TextStyle table(const AppThemeData& theme);
    static TextStyle metric();
    static TextStyle metric(const AppThemeData& theme);
};

}  // namespace tarvo
