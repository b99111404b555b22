/*
 * Builds a bordered box that shows one record under a heading, with text that can be selected. A
 * map becomes label and value pairs that wrap across the width, and anything else becomes a single
 * text. Both forms take their words from the audit text functions, which mask secrets. The texts
 * are set once, in the constructor, so other data or another language takes a new preview.
 */
#include "features/admin/presentation/audit/record_preview.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/text_selection_area.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/audit/audit_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The fixed width lets pairs wrap in even columns. Label and value share what the gap leaves of it
// at 2 to 3.
constexpr int pairWidth = 200;
constexpr int pairLines = 6;
// Twice the lines of a pair's value, since the text of a whole record is not held to the narrow
// pair width.
constexpr int recordLines = 12;

ThemedText* pairLabel(const QString& text) {
    auto* label = new ThemedText(
        u"record-field"_s,
        [] {
            TextStyle style = AppType::label();
            style.fontSize = 11;
            return style;
        },
        pairLines);
    label->setText(text);
    return label;
}

// The line count is a parameter because the same style also serves a record that is no map.
ThemedText* pairValue(const QString& text, int lines = pairLines) {
    auto* value = new ThemedText(
        u"record-value"_s,
        [] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            style.fontSize = 12;
            return style;
        },
        lines);
    value->setText(text);
    return value;
}

}  // namespace

RecordPreview::RecordPreview(const QString& key, const QString& title, const Json& data, QWidget* parent)
    : View(parent) {
    setObjectName(key);
    auto* heading = new ThemedText(u"record-title"_s, [] {
        TextStyle style = AppType::label().withColor(AppColors::textOn());
        style.fontWeight = 800;
        return style;
    });
    heading->setText(title);
    std::vector<LayoutItem> items{heading};
    if (data.is_object()) {
        std::vector<LayoutItem> pairs;
        // Null and empty fields are already left out here, so a map with nothing else gives a
        // heading and no pairs.
        for (const RecordPair& pair : recordPairs(data)) {
            QWidget* shown =
                Row{Flex{2, pairLabel(pair.label)}, Flex{3, pairValue(pair.value)}}.spacing(AppSpace::s6).build();
            shown->setFixedWidth(pairWidth);
            pairs.emplace_back(shown);
        }
        items.emplace_back(Wrap{std::move(pairs)}.spacing(AppSpace::s16, AppSpace::s8));
    } else {
        items.emplace_back(pairValue(recordText(data), recordLines));
    }
    // A fill of 0 is fully transparent, so the surface behind shows through. The look is a
    // function so that the border colour can follow the theme.
    auto* box = new FilledBox(
        [] { return FilledBox::Look{.fill = 0, .border = AppColors::borderColor(), .radius = AppRadius::rSmall}; });
    Column{std::move(items)}.spacing(AppSpace::s8).padding(AppSpace::s10).attachTo(box);
    Column{box}.attachTo(this);
    new TextSelectionArea(this);
}

}  // namespace tarvo
