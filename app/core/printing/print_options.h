#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct AwbConfig;

// The user's choice before labels are printed: the paper format and the copies of each waybill (1 to 5).
struct PrintOptions {
    static constexpr int minCopies = 1;
    static constexpr int maxCopies = 5;

    QString paperSize;
    int copies = 1;

    bool operator==(const PrintOptions&) const = default;

    // Any number of copies brought into the range 1 to 5.
    static int clampedCopies(int copies);

    // What the options form starts with: the configuration's paper size (A4 without one, an unknown
    // stored format kept as it is) and the copies asked for, else the configuration's, else one.
    static PrintOptions initialFor(const std::optional<AwbConfig>& config, std::optional<int> initialCopies);
};

// The pages printed for so many shipments with these options.
int expectedPageCountFor(const PrintOptions& options, int shipments);

// The label configuration with the choice folded in; without one, a configuration made for this print only.
AwbConfig applyPrintOptionsToConfig(const std::optional<AwbConfig>& config, const PrintOptions& options);

}  // namespace tarvo
