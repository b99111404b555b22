/*
 * Turns the user's paper and copies choice into starting values, a page count and a label
 * configuration. initialFor() settles the values a form opens with, and
 * applyPrintOptionsToConfig() later folds the final choice into the configuration.
 */
#include "core/printing/print_options.h"

#include "core/models/awb_config.h"
#include "core/printing/paper_size_option.h"

#include <algorithm>

namespace tarvo {

namespace {

AwbConfig sessionConfig(const PrintOptions& options) {
    AwbConfig config;  // every other field at its default: a custom template with every block shown
    config.id = u"session-print-options"_s;
    config.paperSize = options.paperSize;
    config.defaultCopies = options.copies;
    return config;
}

}  // namespace

PrintOptions PrintOptions::initialFor(const std::optional<AwbConfig>& config, std::optional<int> initialCopies) {
    PrintOptions options;
    options.paperSize = config && !config->paperSize.isEmpty() ? config->paperSize : u"A4"_s;
    // The count asked for wins over the configured one, and without either it is 1. Clamping comes
    // last, so a stored 9 becomes 5 and a 0 becomes 1.
    const int copies = initialCopies.value_or(config ? config->defaultCopies : minCopies);
    options.copies = clampedCopies(copies);
    return options;
}

int PrintOptions::clampedCopies(int copies) { return std::clamp(copies, minCopies, maxCopies); }

int expectedPageCountFor(const PrintOptions& options, int shipments) {
    // Three shipments with two copies count as six labels.
    return awbPageCount(options.paperSize, shipments * options.copies);
}

AwbConfig applyPrintOptionsToConfig(const std::optional<AwbConfig>& config, const PrintOptions& options) {
    if (config) return config->copyWith({.paperSize = options.paperSize, .defaultCopies = options.copies});
    return sessionConfig(options);
}

}  // namespace tarvo
