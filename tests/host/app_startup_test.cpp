// Starts the real program with the application against a fake backend and follows where it lands.
#include "plugins/file_secure_storage.h"
#include "support/fake_backend.h"
#include "support/wait_until.h"
#include "tarvo_build_settings.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

using namespace tarvo;

namespace {

const QString tokenKey = u"tarvo_laravel_api_token"_s;

// One run of the program in folders of its own, with its secure store in `storeDir` and every location
// its router reaches written to its standard output.
class AppRun {
public:
    AppRun(const FakeBackend& backend, const QString& storeDir, bool pointedAtBackend = true) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        env.insert("XDG_DATA_HOME", home_.filePath("data"));
        env.insert("XDG_CACHE_HOME", home_.filePath("cache"));
        if (pointedAtBackend)
            env.insert("TARVO_LARAVEL_BASE_URL", backend.baseUrl());
        else
            env.remove("TARVO_LARAVEL_BASE_URL");
        env.insert("TARVO_TEST_SECURE_STORE_DIR", storeDir);
        env.insert("TARVO_REPORT_LOCATIONS", "1");
        if (!pointedAtBackend) env.insert("TARVO_HOST_CLOSE_AFTER_SHOW_MS", "50");
        process_.setProcessEnvironment(env);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput,
                         [this] { output_ += process_.readAllStandardOutput(); });
        process_.start(TARVO_HOST_BINARY, {});
    }
    ~AppRun() {
        process_.kill();
        process_.waitForFinished();
    }

    // Runs the event loop (the fake backend answers from it) until the program reports `location`.
    bool reaches(const QString& location) {
        const QByteArray line = "location: " + location.toUtf8() + '\n';
        return waitUntil([&] { return output_.contains(line); }, std::chrono::seconds(60));
    }
    // Runs the event loop until the program ends by itself.
    bool ends() {
        return waitUntil([&] { return process_.state() == QProcess::NotRunning; }, std::chrono::seconds(60));
    }
    int exitCode() const { return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1; }
    const QByteArray& output() const { return output_; }
    QByteArray report() { return output_ + process_.readAllStandardError(); }

private:
    QTemporaryDir home_;
    QProcess process_;
    QByteArray output_;
};

void storeToken(const QString& storeDir, const QByteArray& token) {
    QFile file(host::FileSecureStorage::fileFor(storeDir, tokenKey));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(token);
}

bool tokenStored(const QString& storeDir) { return QFile::exists(host::FileSecureStorage::fileFor(storeDir, tokenKey)); }

}  // namespace

TEST(AppStartup, RestoresTheStoredSessionOrStartsSignedOut) {
    struct Case {
        const char* name;
        std::optional<QByteArray> token;
        std::optional<FakeReply> me;
        const char* lands;
        bool tokenKept;
    };
    const Case cases[] = {
        {"a valid stored token", "t-1",
         FakeReply(200, R"({"id":"u1","email":"m@x.io","profile":{"role":"merchant","is_active":true}})"),
         "/merchant-portal", true},
        // Signed out, the first location "/" is the public front page, which the guard lets through.
        {"no stored token", std::nullopt, std::nullopt, "/", false},
        {"a token the backend refuses", "t-old", FakeReply(401, R"({"message":"Unauthenticated."})"), "/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend backend;
        if (c.me) backend.on("GET", "/api/v1/me").reply(*c.me);
        QTemporaryDir store;
        if (c.token) storeToken(store.path(), *c.token);

        AppRun run(backend, store.path());
        ASSERT_TRUE(run.reaches(QString::fromLatin1(c.lands))) << run.report().toStdString();

        const auto profileReads = backend.requestsTo("GET", u"/api/v1/me"_s);
        if (c.token) {
            ASSERT_FALSE(profileReads.isEmpty());
            EXPECT_EQ(profileReads.first().headers.value("Authorization"), "Bearer " + *c.token);
        } else {
            EXPECT_TRUE(profileReads.isEmpty()) << "nobody to restore";
        }
        EXPECT_EQ(tokenStored(store.path()), c.tokenKept);
    }
}

TEST(AppStartup, ABuildWithoutItsBackendAddressShowsWhyInsteadOfTheApplication) {
    if (QByteArray(build::laravelBaseUrl).trimmed().size() > 0) GTEST_SKIP() << "this build names its backend";
    FakeBackend backend;
    QTemporaryDir store;
    AppRun run(backend, store.path(), false);
    // The window still opens (and closes when asked, ending the program normally).
    ASSERT_TRUE(run.ends()) << run.report().toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.report().toStdString();
    EXPECT_FALSE(run.output().contains("location:")) << "no router was started";
}
