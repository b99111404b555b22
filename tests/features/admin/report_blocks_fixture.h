#pragma once

#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "framework/view/layout_builder.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tarvo {

// Report blocks shown on their own in a window, and their gallery images in the four looks.
class ReportBlocksTest : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> window_;

    static int heightAt(const QWidget* widget, int width) {
        const int forWidth = widget->heightForWidth(width);
        return std::max(1, forWidth >= 0 ? forWidth : widget->sizeHint().height());
    }

    void TearDown() override {
        window_.reset();
        applyThemeToApplication(AppTheme::lightTheme());
    }

    // The block alone in a window of that width (as tall as it asks), in that direction, laid out.
    template <typename W>
    W* show(W* block, int width, Qt::LayoutDirection direction = Qt::LeftToRight) {
        auto* window = new QWidget;
        window->setLayoutDirection(direction);
        Column{block}.attachTo(window);
        window_.reset(window);
        window->resize(width, heightAt(window, width));
        window->show();
        QCoreApplication::processEvents();
        return block;
    }

    // The block made anew in each look, on the page's padding, saved as <name>_<look>.
    void galleryOf(const QString& name, int width, const std::function<QWidget*()>& make) {
        for (const GalleryLook& look : galleryLooks) {
            SCOPED_TRACE(look.name);
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            auto* page = new QWidget;
            page->setAutoFillBackground(true);
            Column{make()}.padding(16).attachTo(page);
            window_.reset(page);
            page->resize(width, heightAt(page, width));
            page->show();
            QCoreApplication::processEvents();
            page->resize(width, heightAt(page, width));
            QCoreApplication::processEvents();
            EXPECT_TRUE(grabToPng(page, galleryImagePath(name + u"_"_s + QString::fromLatin1(look.name))));
            EXPECT_EQ(cutTexts(page), QStringList());
            EXPECT_EQ(unnamedControls(page), QStringList());
        }
        window_.reset();
        applyThemeToApplication(AppTheme::lightTheme());
    }
};

}  // namespace tarvo
