#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <type_traits>

class QWidget;

namespace tarvo {

struct RouteState;

// A screen as the route table opens it: its name, the arguments it reads from a location, and, once it
// is built, its page. Each feature registers its screens in one place
// (features/<name>/presentation/<name>_screens.cpp), each with a small struct of typed arguments read
// from the route state by one function:
//
//   struct ShipmentDetailsArguments { QString shipmentId; };
//   ShipmentDetailsArguments shipmentDetailsArguments(const RouteState& s) {
//       return {pathText(s, u"id"_s)};
//   }
//   QStringList describe(const ShipmentDetailsArguments& a) {
//       return ArgumentLines().add(u"shipmentId"_s, a.shipmentId);
//   }
//   const ScreenRegistration shipmentDetailsScreen = ScreenRegistration::built(
//       u"ShipmentDetailsScreen"_s, shipmentDetailsArguments, describe,
//       [](const ShipmentDetailsArguments& a) -> QWidget* { return new ShipmentDetailsScreen(a.shipmentId); });
//
// A screen that is not built yet is registered as pending, with the lines of the arguments it will
// take; the shared pending page names it and them. The page that opens a screen is declared apart, by
// the same feature (AppPage, core/router/app_page.h).
class ScreenRegistration {
public:
    using Describe = std::function<QStringList(const RouteState&)>;
    using Build = std::function<QWidget*(const RouteState&)>;

    template <typename Read, typename DescribeArguments, typename BuildPage>
    static ScreenRegistration built(QString name, Read read, DescribeArguments describe, BuildPage build) {
        using Arguments = std::invoke_result_t<Read&, const RouteState&>;
        return ScreenRegistration(
            std::move(name), [read, describe](const RouteState& s) -> QStringList { return describe(read(s)); },
            [read, build](const RouteState& s) -> QWidget* {
                const Arguments arguments = read(s);
                return build(arguments);
            });
    }

    // A built screen that takes no arguments.
    static ScreenRegistration built(QString name, std::function<QWidget*()> build);

    // Not built yet; `describe` gives the lines of its arguments (none when empty).
    static ScreenRegistration pending(QString name, Describe describe = {});

    const QString& name() const { return name_; }
    bool isBuilt() const { return bool(build_); }
    QStringList describeArguments(const RouteState& state) const;
    // A new page for the location; only for a built screen. May throw what the screen throws.
    QWidget* build(const RouteState& state) const { return build_(state); }

private:
    ScreenRegistration(QString name, Describe describe, Build build)
        : name_(std::move(name)), describe_(std::move(describe)), build_(std::move(build)) {}

    QString name_;
    Describe describe_;
    Build build_;
};

}  // namespace tarvo
