// SPDX-License-Identifier: GPL-3.0-or-later
// The search service through a private session bus, as GNOME Shell and KRunner call it: the bus starts it from
// the files of an installed prefix, and every method of both interfaces is asked.
#include "tests/support/ProcessRunner.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace zentaro {
namespace {

// Sends D-Bus calls to the names read from the installed desktop files, lets the bus start the
// service on demand, and decodes the replies. The suite's setup first gives the bus the
// environment for that service: a shared folder, a script in place of the app, a short quiet time
// and a locale. This must come before the first call, as a running process keeps the environment
// it started with. What the service stores is checked from outside, through the command line
// program on the same folder and the lines the script leaves there. The tests share that folder
// and the service, so they compare with the state they find where earlier tests may have changed
// it.
const std::filesystem::path prefix = ZENTARO_SEARCH_PREFIX;

// Where a desktop finds the service: the names its installed files give.
struct ServiceAddress {
    QString busName;
    QString path;
};

// A missing file, group or key raises no error here but gives an empty string, which is why the
// first test checks the names and paths before the others rely on them.
ServiceAddress fromInstalledFile(const std::filesystem::path& file, const QString& group, const QString& nameKey,
                                 const QString& pathKey) {
    QSettings read(QString::fromStdString(file.string()), QSettings::IniFormat);
    read.beginGroup(group);
    return {read.value(nameKey).toString(), read.value(pathKey).toString()};
}

// Stands in for the desktop's clipboard service (Plasma's), which keeps what it is given.
class ClipboardService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.klipper.klipper")
public:
    // Every text is kept in order and not just the last, so a result copied twice would show.
    QStringList given;
public slots:
    // It has to be a public slot: the object is registered with ExportAllSlots, and the class info
    // above gives the interface under which callers find it.
    void setClipboardContents(const QString& text) { given.append(text); }
};

// One entry of KRunner's reply. The fields stand in the order and with the types they have on the
// wire, and matches() reads them in that order, so moving or retyping one there breaks the
// decoding.
struct Match {
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// The folder belongs to the whole suite and not to one test, because the service may live on from
// one test to the next and gets its folder only when it starts.
class SearchBusTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        group_ = new testing::TemporaryFolder;
        // What a desktop session hands to the services the bus starts.
        const QString app = QString::fromStdString((group_->path() / "open-app").string());
        {
            // The script adds one line to "opened" for each start, which timesOpened() counts. The
            // block closes the file before anything runs it; a program still open for writing
            // cannot be executed on Linux.
            std::ofstream script(app.toStdString());
            script << "#!/bin/sh\necho opened >> \"" << (group_->path() / "opened").string() << "\"\n";
        }
        // A file made by a stream has no execute permission, so without this the service could not
        // start the script.
        std::filesystem::permissions(app.toStdString(), std::filesystem::perms::owner_all);
        QDBusMessage update = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("UpdateActivationEnvironment"));
        // The 3 seconds keep the test of the quiet time short, and the locale fixes the texts the
        // tests expect, such as "2,468" and "Copy result".
        QMap<QString, QString> environment{{QStringLiteral("ZENTARO_GROUP_DIR"), groupPath()},
                                           {QStringLiteral("ZENTARO_APP_PROGRAM"), app},
                                           {QStringLiteral("VOBREL_SEARCH_IDLE_SECONDS"), QStringLiteral("3")},
                                           {QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8")}};
        // Qt can send this map only once its type is registered, so this has to come before the
        // call.
        qDBusRegisterMetaType<QMap<QString, QString>>();
        update << QVariant::fromValue(environment);
        const QDBusMessage answer = QDBusConnection::sessionBus().call(update);
        // The bus reports a refusal as an error message and not as an exception; without this
        // check the service would start later with the wrong folder and app.
        ASSERT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    }
    static void TearDownTestSuite() {
        // The service quits on its own after its quiet time; the bus goes with the session.
        delete group_;
        // Cleared so that the static pointer does not dangle after the suite.
        group_ = nullptr;
    }

    static QString groupPath() { return QString::fromStdString(group_->path().string()); }

    static ServiceAddress gnome() {
        return fromInstalledFile(
            prefix / "share/gnome-shell/search-providers/org.example.zentaro.Zentaro.search-provider.ini",
            QStringLiteral("Shell Search Provider"), QStringLiteral("BusName"), QStringLiteral("ObjectPath"));
    }
    static ServiceAddress krunner() {
        return fromInstalledFile(prefix / "share/krunner/dbusplugins/org.example.zentaro.Zentaro.desktop",
                                 QStringLiteral("Desktop Entry"), QStringLiteral("X-Plasma-DBusRunner-Service"),
                                 QStringLiteral("X-Plasma-DBusRunner-Path"));
    }

    static QDBusMessage call(const ServiceAddress& address, const QString& interface, const QString& method,
                             const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(address.busName, address.path, interface, method);
        message.setArguments(arguments);
        // Blocks for up to 10 seconds, which has to cover starting the service too. Failure and
        // timeout come back as an error message, so callers check its type. No event loop runs
        // meanwhile, so slots of this process are not called during the wait.
        return QDBusConnection::sessionBus().call(message, QDBus::Block, 10'000);
    }
    static QDBusMessage gnomeCall(const QString& method, const QVariantList& arguments) {
        return call(gnome(), QStringLiteral("org.gnome.Shell.SearchProvider2"), method, arguments);
    }
    static QDBusMessage krunnerCall(const QString& method, const QVariantList& arguments) {
        return call(krunner(), QStringLiteral("org.kde.krunner1"), method, arguments);
    }

    static QStringList initialResults(const QStringList& terms) {
        const QDBusMessage answer = gnomeCall(QStringLiteral("GetInitialResultSet"), {terms});
        // An error reply would also end up as an empty list below; this check keeps a failed call
        // from passing as "no results".
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
        return answer.arguments().value(0).toStringList();
    }
    static QList<Match> matches(const QString& query) {
        const QDBusMessage answer = krunnerCall(QStringLiteral("Match"), {query});
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
        QList<Match> found;
        // Qt knows no type for this array of structures, so it hands the raw argument over, to be
        // taken apart by hand.
        const QDBusArgument list = answer.arguments().value(0).value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            Match match;
            // Each structure has to be entered and left around its fields, or the reading position
            // no longer fits the data.
            list.beginStructure();
            list >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >> match.properties;
            list.endStructure();
            found.append(match);
        }
        list.endArray();
        return found;
    }

    // The shared calculation as the command line reads it.
    static std::string storedEquationAndResult() {
        // A separate process reads the folder, so the answer is what the service really stored and
        // not what it holds in memory.
        const auto state =
            testing::runProcess(ZENTARO_PATH, {"state"}, {{"ZENTARO_GROUP_DIR", group_->path().string()}});
        // Keeps what stands before the calculatedEquation line, as in
        // "equation=12*3+4\nresult=40"; if that line is absent, the whole output is returned and
        // the comparison shows it.
        return state.out.substr(0, state.out.find("\ncalculatedEquation"));
    }
    static int timesOpened() {
        // Before the first start the file does not exist; the stream then fails at once and the
        // count is 0.
        std::ifstream opened(group_->path() / "opened");
        int lines = 0;
        for (std::string line; std::getline(opened, line);) ++lines;
        return lines;
    }

    static testing::TemporaryFolder* group_;
};

testing::TemporaryFolder* SearchBusTest::group_ = nullptr;

TEST_F(SearchBusTest, TheInstalledFilesNameOneServiceThatTheBusStarts) {
    EXPECT_EQ(gnome().busName, QStringLiteral("org.example.zentaro.Zentaro.SearchProvider"));
    // Both desktops have to reach the same bus name, so that one service answers them; the object
    // paths may differ.
    EXPECT_EQ(krunner().busName, gnome().busName);
    EXPECT_FALSE(gnome().path.isEmpty());
    EXPECT_FALSE(krunner().path.isEmpty());
    // This call itself makes the bus start the service, so the check that the name is registered
    // has to come after it.
    const QDBusMessage introspection =
        call(gnome(), QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"), {});
    ASSERT_EQ(introspection.type(), QDBusMessage::ReplyMessage) << introspection.errorMessage().toStdString();
    for (const char* method :
         {"GetInitialResultSet", "GetSubsearchResultSet", "GetResultMetas", "ActivateResult", "LaunchSearch"}) {
        EXPECT_TRUE(introspection.arguments().value(0).toString().contains(QLatin1String(method))) << method;
    }
    EXPECT_TRUE(QDBusConnection::sessionBus().interface()->isServiceRegistered(gnome().busName));
}

TEST_F(SearchBusTest, AnExpressionIsAnsweredAndAnythingElseIsNot) {
    struct Row {
        QStringList terms;
        QStringList results;
    };
    const Row rows[]{
        {{QStringLiteral("12*3+4")}, {QStringLiteral("12*3+4")}},
        {{QStringLiteral("12"), QStringLiteral("\u00D7"), QStringLiteral("3+4")}, {QStringLiteral("12\u00D73+4")}},
        {{QStringLiteral("2\u00F78\u22121")}, {QStringLiteral("2\u00F78\u22121")}},
        {{QStringLiteral("50%")}, {QStringLiteral("50%")}},
        {{QStringLiteral("sqrt(16)")}, {QStringLiteral("sqrt(16)")}},
        {{QStringLiteral("1,234+1")}, {QStringLiteral("1234+1")}},  // the grouping separator goes, as in a paste
        {{QStringLiteral("firefox")}, {}},
        {{QStringLiteral("report.pdf")}, {}},
        {{QStringLiteral("42")}, {}},
        {{QStringLiteral("-42")}, {}},
        {{QStringLiteral("pi")}, {}},
        {{QStringLiteral("e")}, {}},
        {{QStringLiteral("1.2.3")}, {}},
        {{QStringLiteral("192.168.1.1")}, {}},
        {{QStringLiteral("7/0")}, {}},
        {{QStringLiteral("sqrt(-1)")}, {}},
        {{QStringLiteral("12*")}, {}},
        {{}, {}},
    };
    for (const Row& row : rows) EXPECT_EQ(initialResults(row.terms), row.results) << row.terms.join(' ').toStdString();

    // The first list holds the earlier results and the second the new terms; the answer must
    // follow the terms, "12*3+4", and not the old "12*3".
    const QDBusMessage sub = gnomeCall(QStringLiteral("GetSubsearchResultSet"),
                                       {QStringList{QStringLiteral("12*3")}, QStringList{QStringLiteral("12*3+4")}});
    EXPECT_EQ(sub.arguments().value(0).toStringList(), QStringList{QStringLiteral("12*3+4")});

    // Three identifiers are asked for but two are described: "firefox" is no expression and is
    // left out, so 1/3 moves to index 1.
    const QDBusMessage metas =
        gnomeCall(QStringLiteral("GetResultMetas"),
                  {QStringList{QStringLiteral("12*3+4"), QStringLiteral("firefox"), QStringLiteral("1/3")}});
    ASSERT_EQ(metas.type(), QDBusMessage::ReplyMessage) << metas.errorMessage().toStdString();
    const QDBusArgument list = metas.arguments().value(0).value<QDBusArgument>();
    QList<QVariantMap> described;
    list.beginArray();
    while (!list.atEnd()) {
        QVariantMap meta;
        list >> meta;
        described.append(meta);
    }
    list.endArray();
    // Stops the test here if an entry is absent, as the lines below index the list directly.
    ASSERT_EQ(described.size(), 2);
    EXPECT_EQ(described[0].value(QStringLiteral("id")).toString(), QStringLiteral("12*3+4"));
    EXPECT_EQ(described[0].value(QStringLiteral("name")).toString(), QStringLiteral("40"));
    EXPECT_EQ(described[0].value(QStringLiteral("description")).toString(), QStringLiteral("12*3+4"));
    EXPECT_EQ(described[0].value(QStringLiteral("gicon")).toString(), QStringLiteral("vobrel"));
    EXPECT_EQ(described[0].value(QStringLiteral("clipboardText")).toString(), QStringLiteral("40"));
    EXPECT_EQ(described[1].value(QStringLiteral("name")).toString(), QStringLiteral("0.3333333333"));  // 10 decimals

    const QList<Match> found = matches(QStringLiteral("1234*2"));
    ASSERT_EQ(found.size(), 1);
    // The identifier stays as typed while the text is formatted; KRunner sends the identifier back
    // to Run, so it must still read as an expression.
    EXPECT_EQ(found[0].id, QStringLiteral("1234*2"));
    EXPECT_EQ(found[0].text, QStringLiteral("2,468"));  // the user's locale
    EXPECT_EQ(found[0].iconName, QStringLiteral("vobrel"));
    EXPECT_EQ(found[0].properties.value(QStringLiteral("subtext")).toString(), QStringLiteral("1234*2"));
    // value(0) gives an empty match when nothing was found, so the expectation fails instead of
    // reading past the end.
    EXPECT_TRUE(matches(QStringLiteral("12*3+4")).value(0).text == QStringLiteral("40"));
    EXPECT_TRUE(matches(QStringLiteral("firefox")).isEmpty());
    EXPECT_TRUE(matches(QStringLiteral("/home/user/notes.txt")).isEmpty());

    const QDBusMessage actions = krunnerCall(QStringLiteral("Actions"), {});
    ASSERT_EQ(actions.type(), QDBusMessage::ReplyMessage);
    // The signature is checked by itself because KRunner expects an array of three strings each:
    // identifier, text and icon.
    EXPECT_EQ(actions.signature(), QStringLiteral("a(sss)"));
    // One action, named in the session's language (English here), with the desktop's copy icon.
    QStringList action;
    const QDBusArgument listed = actions.arguments().value(0).value<QDBusArgument>();
    listed.beginArray();
    while (!listed.atEnd()) {
        QString id, text, icon;
        listed.beginStructure();
        listed >> id >> text >> icon;
        listed.endStructure();
        action << id << text << icon;
    }
    listed.endArray();
    // Three strings in all mean exactly one action; a second one would make six.
    ASSERT_EQ(action.size(), 3);
    EXPECT_EQ(action[1], QStringLiteral("Copy result"));
    EXPECT_EQ(action[2], QStringLiteral("edit-copy"));
    EXPECT_EQ(krunnerCall(QStringLiteral("Teardown"), {}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(gnomeCall(QStringLiteral("Cancel"), {}).type(), QDBusMessage::ReplyMessage);
}

// Input of any size or content is answered with nothing, quickly, and the service goes on answering.
TEST_F(SearchBusTest, HostileInputIsAnsweredWithNothing) {
    // The inputs fail in different ways: by sheer length, by brackets never closed, by a stray
    // letter after 499 additions, by a product beyond the range of a double, and by control or
    // direction characters before an otherwise plain sum.
    const QStringList hostile{
        QString(200'000, QLatin1Char('1')) + QStringLiteral("+1"),
        QStringLiteral("(").repeated(900) + QStringLiteral("1"),
        QStringLiteral("1+").repeated(499) + QStringLiteral("1x"),
        QStringLiteral("9999999999!"),
        QStringLiteral("1e308*1e308"),
        QStringLiteral("\x1B]0;title\x07+1"),
        QStringLiteral("\u202E1+2"),
        QString(QChar(0xFFFD)).repeated(500),
        QStringLiteral("0x") + QString(900, QLatin1Char('F')),
    };
    for (const QString& text : hostile) {
        // One clock covers both calls, so the 5 seconds are the limit for the two desktops'
        // queries together.
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(initialResults({text}).isEmpty()) << text.left(40).toStdString();
        EXPECT_TRUE(matches(text).isEmpty()) << text.left(40).toStdString();
        EXPECT_LT(clock.elapsed(), 5'000) << text.left(40).toStdString();
    }
    EXPECT_EQ(initialResults({QStringLiteral("1+1")}), QStringList{QStringLiteral("1+1")});
}

TEST_F(SearchBusTest, ActivatingPastesTheExpressionIntoTheSharedCalculation) {
    // Earlier starts stay in the file, so only the difference counts. Three are expected below,
    // from ActivateResult, Run and LaunchSearch; the refused "rm -rf" must add none.
    const int openedBefore = timesOpened();
    // The last argument is the timestamp, written 0u because the interface takes an unsigned
    // number; a plain 0 would be sent as a signed one, which is another D-Bus type.
    EXPECT_EQ(gnomeCall(QStringLiteral("ActivateResult"),
                        {QStringLiteral("12*3+4"), QStringList{QStringLiteral("12*3+4")}, 0u})
                  .type(),
              QDBusMessage::ReplyMessage);
    // This can be read at once, without polling: the call blocks until the reply, and by then the
    // expression must be stored.
    EXPECT_EQ(storedEquationAndResult(), "equation=12*3+4\nresult=40");
    // Something that is no expression is never pasted.
    gnomeCall(QStringLiteral("ActivateResult"), {QStringLiteral("rm -rf"), QStringList{}, 0u});
    EXPECT_EQ(storedEquationAndResult(), "equation=12*3+4\nresult=40");

    // An empty action means the match itself was chosen, which pastes it; the action "copy" takes
    // the other way, tested below.
    krunnerCall(QStringLiteral("Run"), {QStringLiteral("2\u00D721"), QString()});
    EXPECT_EQ(storedEquationAndResult(), "equation=2\u00D721\nresult=42");

    // This method gets the typed terms and no identifier, so the expression has to be read from
    // them anew.
    gnomeCall(QStringLiteral("LaunchSearch"), {QStringList{QStringLiteral("5+5")}, 0u});
    EXPECT_EQ(storedEquationAndResult(), "equation=5+5\nresult=10");
    // The app was brought up once for each: started, it hands over to a running window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return timesOpened() == openedBefore + 3; }, 10'000)) << timesOpened();
}

TEST_F(SearchBusTest, KRunnerCopiesTheResultToTheDesktopsClipboard) {
    // Without a clipboard service on the bus nothing is copied, and the service goes on answering.
    EXPECT_EQ(krunnerCall(QStringLiteral("Run"), {QStringLiteral("1234*2"), QStringLiteral("copy")}).type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(matches(QStringLiteral("1+1")).value(0).text, QStringLiteral("2"));

    // The clipboard gets a named connection of its own, apart from the one the calls use, so it
    // can be taken off the bus without touching that one.
    QDBusConnection clipboardBus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("klipper"));
    ClipboardService clipboard;
    // The object is registered before the name, so whoever sees the name appear finds the object
    // behind it.
    ASSERT_TRUE(clipboardBus.registerObject(QStringLiteral("/klipper"), &clipboard, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(clipboardBus.registerService(QStringLiteral("org.kde.klipper")));
    // Earlier tests may have left a calculation, so the comparison is with what is stored now and
    // not with a cleared one.
    const std::string before = storedEquationAndResult();
    krunnerCall(QStringLiteral("Run"), {QStringLiteral("1234*2"), QStringLiteral("copy")});
    // The slot runs only when this process handles its events, which qWaitFor does while it waits.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !clipboard.given.isEmpty(); }, 10'000));
    // The copied text is the formatted result, with its separator, and it arrives once: the
    // earlier copy, made without a clipboard service, is not delivered late.
    EXPECT_EQ(clipboard.given, QStringList{QStringLiteral("2,468")});
    EXPECT_EQ(storedEquationAndResult(), before);  // copying changes nothing of the calculation
    // The name is given up before the clipboard object goes out of scope, and later tests find a
    // bus without a clipboard again.
    clipboardBus.unregisterService(QStringLiteral("org.kde.klipper"));
    QDBusConnection::disconnectFromBus(QStringLiteral("klipper"));
}

// Not resident: after its quiet time the service is gone, and the next query starts it again.
TEST_F(SearchBusTest, TheServiceQuitsWhenQuietAndComesBackOnTheNextQuery) {
    // Makes sure the service is running; were it already gone, the wait below would succeed
    // without showing that it quits.
    EXPECT_EQ(initialResults({QStringLiteral("2+2")}), QStringList{QStringLiteral("2+2")});
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    // Asking the bus whether the name is registered neither starts the service nor reaches it, so
    // the polling does not prolong its quiet time. The 15 seconds leave ample room for the 3 it
    // was given.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bus->isServiceRegistered(gnome().busName); }, 15'000));
    EXPECT_EQ(initialResults({QStringLiteral("3+3")}), QStringList{QStringLiteral("3+3")});
}

}  // namespace
}  // namespace zentaro

int main(int argc, char** argv) {
    // The application object has to exist before the tests run, since Qt's bus connections and the
    // waiting for events depend on it; this is why the tests have a main of their own.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "SearchBusTest.moc"
