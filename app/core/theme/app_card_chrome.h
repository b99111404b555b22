#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QtGlobal>
#include <optional>

namespace tarvo {

struct AppThemeData;

struct BoxShadow {
    quint32 color = 0;
    QPointF offset;
    qreal blurRadius = 0;
    qreal spreadRadius = 0;

    friend bool operator==(const BoxShadow&, const BoxShadow&) = default;
};

// What a painted card draws: fill, a border on all sides, rounded corners and its shadows.
struct BoxDecoration {
    quint32 color = 0;
    quint32 borderColor = 0;
    qreal borderWidth = 0;
    qreal radius = 0;
    QList<BoxShadow> shadows;

    friend bool operator==(const BoxDecoration&, const BoxDecoration&) = default;
};

// The frame of a card on the theme in force (or the one passed).
class AppCardChrome {
public:
    // The card surface with a 1-pixel border in the given colour, else the divider colour.
    static BoxDecoration decoration(std::optional<quint32> borderColor = std::nullopt);
    static BoxDecoration decoration(const AppThemeData& theme, std::optional<quint32> borderColor = std::nullopt);
    // Two soft shadows in a light theme, none in a dark one.
    static QList<BoxShadow> shadow();
    static QList<BoxShadow> shadow(const AppThemeData& theme);
};

}  // namespace tarvo
