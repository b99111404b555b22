/*
 * Drives the company form with simulated keystrokes and compares what its fields, pickers and
 * error lines then show. Most tests build the form directly through the fixture's form(), which
 * signs in first, and read it back through its accessors. The last test instead goes through
 * showCompanyDialog and checks the result handed back to the awaiting caller. Expected codes end
 * in AB12, so the random suffix has to be fixed before a form is built.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "features/platform/presentation/companies/company_dialog.h"
#include "features/platform/presentation/companies/logo_upload_box.h"
#include "features/platform/platform_screen_fixture.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "core/theme/app_colors.h"
#include "framework/async/launch.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

class CompanyDialogTest : public PlatformScreenTest {
protected:
    // An empty inputs value gives the creation form; inputs with a company give the edit form.
    CompanyDialogForm& form(CompanyDialogInputs inputs = {}) {
        signInPlatform();
        return show(new CompanyDialogForm(std::move(inputs)), {560, 1400});
    }
    // Sends real key events rather than calling setText, because QLineEdit emits textEdited only
    // for user edits, and that is how typing can be told from a value the form fills in. The text
    // goes in at the cursor, so it adds to what the field already holds.
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
    }
    // Empties the field with a key press too, so the clearing also counts as an edit by hand.
    static void retype(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        type(field, text);
    }
    // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
    // so the signal is emitted here by hand.
    static void choose(QComboBox* box, const QString& code) {
        const int index = box->findData(code);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Returns an empty string while the error line is hidden, so an empty result means that no
    // error shows. isVisibleTo asks about visibility relative to the form and does not depend on
    // the window being on screen.
    static QString error(QWidget* form, const char* key) {
        auto* line = findByKey<QLabel>(form, QString::fromLatin1(key) + u"-error"_s);
        return line->isVisibleTo(form) ? line->text() : QString();
    }
};

}  // namespace

TEST_F(CompanyDialogTest, ANewFormStartsFromTheGeneratedCodeAndTheDefaults) {
    CompanyDialogForm& shown = form();
    EXPECT_EQ(shown.codeField()->text(), u"CO-AB12"_s);
    EXPECT_EQ(shown.subdomainField()->text(), u"co-ab12"_s);
    EXPECT_EQ(shown.selectedCountry(), u"EG"_s);
    EXPECT_EQ(shown.selectedCurrency(), u"EGP"_s);
    EXPECT_EQ(shown.colorField()->text(), u"#0F5E9C"_s);
    EXPECT_TRUE(shown.isSwatchSelected(u"#0F5E9C"_s));
    EXPECT_TRUE(shown.companyUrl().startsWith(u"https://co-ab12."_s));
    EXPECT_NE(shown.adminPasswordField(), nullptr);
    EXPECT_EQ(shown.adminPasswordField()->echoMode(), QLineEdit::Password);
}

TEST_F(CompanyDialogTest, TheCodeFollowsTheNameAndTheSubdomainTheCodeUntilEachIsEditedByHand) {
    CompanyDialogForm& shown = form();
    // The stem is the first six letters without the space, upper-cased: "Fast Zazudiz" gives
    // FASTZA, then the suffix. The subdomain is the same code in lower case.
    type(shown.nameField(), u"Fast Zazudiz"_s);
    EXPECT_EQ(shown.codeField()->text(), u"FASTZA-AB12"_s);
    EXPECT_EQ(shown.subdomainField()->text(), u"fastza-ab12"_s);

    retype(shown.codeField(), u"nile_ex"_s);
    EXPECT_EQ(shown.codeField()->text(), u"NILE_EX"_s) << "upper-cased as typed";
    EXPECT_EQ(shown.subdomainField()->text(), u"nile-ex"_s) << "\"_\" becomes \"-\"";
    type(shown.nameField(), u" More"_s);
    EXPECT_EQ(shown.codeField()->text(), u"NILE_EX"_s) << "the name no longer drives the code";

    // One typed letter is enough to cut the link: the subdomain becomes nile-exx, and the code's
    // later change to NILE_EX2 no longer reaches it.
    type(shown.subdomainField(), u"x"_s);
    type(shown.codeField(), u"2"_s);
    EXPECT_EQ(shown.codeField()->text(), u"NILE_EX2"_s);
    EXPECT_EQ(shown.subdomainField()->text(), u"nile-exx"_s) << "a subdomain edited by hand stays";
}

TEST_F(CompanyDialogTest, ChoosingACountrySwitchesTheCurrencyAndBareHexDigitsGetTheirHash) {
    CompanyDialogForm& shown = form();
    choose(shown.countryField(), u"SA"_s);
    EXPECT_EQ(shown.selectedCurrency(), u"SAR"_s);
    EXPECT_EQ(shown.currencyField()->currentData().toString(), u"SAR"_s);
    // DE brings the currency back to EGP instead of leaving the SAR set by the previous choice.
    choose(shown.countryField(), u"DE"_s);
    EXPECT_EQ(shown.selectedCurrency(), u"EGP"_s);
    retype(shown.colorField(), u"1a2b3c"_s);
    EXPECT_EQ(shown.colorField()->text(), u"#1A2B3C"_s);
}

TEST_F(CompanyDialogTest, ChecksRunOnlyOnSubmit) {
    CompanyDialogForm& shown = form();
    // Five digits, one short of a colour, so no completion takes place and the text stays invalid
    // until submit.
    retype(shown.colorField(), u"#12345"_s);
    retype(shown.subdomainField(), u"admin"_s);
    EXPECT_TRUE(error(&shown, "company-color").isEmpty()) << "nothing while typing";
    shown.submit();
    EXPECT_EQ(error(&shown, "company-name"), u"This field is required"_s);
    EXPECT_EQ(error(&shown, "company-color"), u"Format must be #RRGGBB"_s);
    EXPECT_EQ(error(&shown, "company-subdomain"), u"Subdomain is invalid or reserved"_s);
    // The untouched password is reported by the length rule, not as a required field. The custom
    // domain is optional, so leaving it empty gives no error.
    EXPECT_EQ(error(&shown, "company-admin-password"), u"Password must be at least 8 characters"_s);
    EXPECT_EQ(error(&shown, "company-custom-domain"), QString());
}

TEST_F(CompanyDialogTest, APickedFileAndATypedAddressExcludeEachOther) {
    CompanyDialogForm& shown = form();
    type(shown.logoUrlField(), u"https://cdn.example/logo.png"_s);
    EXPECT_EQ(shown.logoBox()->thumbnail(), LogoUploadBox::Thumbnail::address);
    EXPECT_EQ(shown.logoBox()->title(), u"Current Company Logo"_s);
    // Taking a file empties the typed address, so at most one logo source is set at a time. That
    // is also why clearLogo afterwards leads to the add-photo state and not back to the address.
    shown.takeLogoFile("png-bytes", u"brand.png"_s);
    EXPECT_TRUE(shown.logoUrlField()->text().isEmpty());
    EXPECT_EQ(shown.logoBox()->thumbnail(), LogoUploadBox::Thumbnail::picked);
    EXPECT_EQ(shown.logoBox()->title(), u"brand.png"_s);
    EXPECT_TRUE(shown.logoBox()->clearButton()->isEnabled());
    shown.clearLogo();
    EXPECT_EQ(shown.logoBox()->thumbnail(), LogoUploadBox::Thumbnail::addPhoto);
    EXPECT_FALSE(shown.logoBox()->clearButton()->isEnabled());
}

TEST_F(CompanyDialogTest, AnEditFormHasNoCodeOrAdministratorAndStartsFromTheOverrides) {
    const PlatformCompanySummary nile{.companyId = u"c-9"_s, .name = u"Nile"_s, .code = u"NILE"_s, .slug = u"nile"_s};
    // The overrides are deliberately untidy: "16a34a" lacks its hash, " sa " has spaces and lower
    // case, and "xyz" is no listed currency. The form has to normalise the first two and fall back
    // for the third.
    CompanyDialogForm& shown = form({.company = nile,
                                     .customDomain = u"portal.nile.com"_s,
                                     .primaryColorOverride = u"16a34a"_s,
                                     .countryCodeOverride = u" sa "_s,
                                     .currencyCodeOverride = u"xyz"_s});
    // On an edit form these accessors return null, so code shared by both kinds of form must check
    // them before use.
    EXPECT_EQ(shown.codeField(), nullptr);
    EXPECT_EQ(shown.adminEmailField(), nullptr);
    EXPECT_EQ(shown.submitButton()->text(), u"Save"_s);
    EXPECT_EQ(shown.subdomainField()->text(), u"nile"_s);
    EXPECT_EQ(shown.colorField()->text(), u"#16A34A"_s);
    EXPECT_EQ(shown.selectedCountry(), u"SA"_s);
    EXPECT_EQ(shown.selectedCurrency(), u"EGP"_s) << "an unknown currency gives the list's first";
}

TEST_F(CompanyDialogTest, ASubmittedFormGivesItsTrimmedResult) {
    signInPlatform();
    QWidget& host = show(new QWidget, {900, 1500});
    std::optional<CompanyDialogResult> result;
    bool done = false;
    // The lambda stays in a named variable because the coroutine reaches its captures through the
    // closure object. A temporary would be destroyed at the end of the launch statement, while the
    // coroutine is still waiting for the dialog.
    auto run = [&]() -> QCoro::Task<> {
        result = co_await showCompanyDialog(&host, {});
        done = true;
    };
    launch(run(), "test");
    AppDialog* dialog = waitForOpenDialog(host);
    ASSERT_NE(dialog, nullptr);
    auto* shown = findByKey<CompanyDialogForm>(dialog, u"company-dialog-form"_s);
    type(shown->nameField(), u"  Nile Express "_s);
    type(shown->customDomainField(), u" Portal.Nile.com "_s);
    type(shown->phoneField(), u" +201001234567 "_s);
    type(shown->adminNameField(), u" Mona "_s);
    type(shown->adminEmailField(), u" mona@nile.example "_s);
    // Ten characters with the outer spaces. The password is the one typed value here that must not
    // be trimmed, since the spaces may belong to it.
    type(shown->adminPasswordField(), u" secret 1 "_s);
    shown->submit();
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->name, u"Nile Express"_s);
    // The leading spaces of the name do not count towards the stem, so "  Nile Express " gives
    // NILEEX.
    EXPECT_EQ(result->code, u"NILEEX-AB12"_s);
    EXPECT_EQ(result->slug, u"nileex-ab12"_s);
    EXPECT_EQ(result->customDomain, u"portal.nile.com"_s);
    EXPECT_EQ(result->phone, u"+201001234567"_s);
    EXPECT_EQ(result->primaryColor, u"#0F5E9C"_s);
    EXPECT_EQ(result->adminName, u"Mona"_s);
    EXPECT_EQ(result->adminEmail, u"mona@nile.example"_s);
    EXPECT_EQ(result->adminPassword, u" secret 1 "_s) << "the password exactly as typed";
    EXPECT_EQ(result->logoBytes, std::nullopt);
}
