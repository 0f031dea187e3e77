/*
 * Turns the program's arguments into one command and an exit code. RunCommandLine checks the shape
 * of the arguments first and then picks one option: the server set-up runs in this process, the
 * others become a single blocking D-Bus call to the running copy. Call sends it and turns the
 * reply or error into the exit code. Results go to stdout and complaints to stderr, so a script
 * can read one without the other.
 */
#include "app/CommandLine.h"

#include "app/CycleBus.h"
#include "app/ServerInit.h"
#include "store/Setup.h"
#include "platform/SessionBus.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSysInfo>
#include <cstdio>
#include <cstring>

namespace {
// InitServer's result is compared with kDone too, so success must stay 0 here and there.
enum Exit { kDone = 0, kFailed = 1, kUsage = 2, kNotRunning = 3, kRefused = 77 };
// The longest wait for a reply; a call that runs out of time comes back as an error and ends as
// kFailed.
constexpr int kCallTimeoutMs = 10000;

// The texts of the command line, for translation.
class CommandLine {
    // Gives tr() to a class that is no QObject. Its name is the translation context, so renaming
    // it loses the translations.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The text is an argument, not the format, so a percent sign in it prints as it is.
void Err(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// One call to the running copy; its answer in *answer.
int Call(const QString& method, const QVariantList& arguments, QVariant* answer = nullptr)
{
    // Without a bus no copy can be reached, so this counts as no copy running.
    if (!SessionBusAvailable()) {
        Err(CommandLine::tr("Rotapass 97 is not running."));
        return kNotRunning;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // "Get" belongs to the standard properties interface; every other name is taken for a slot of
    // CycleBus.
    const bool property = method == "Get";
    QDBusMessage call = QDBusMessage::createMethodCall(CycleBus::kService, CycleBus::kPath,
                                                       property ? "org.freedesktop.DBus.Properties" : CycleBus::kInterface, method);
    call.setArguments(arguments);
    // A copy starting now takes its name soon after its window is up; the call is not started for it.
    call.setAutoStartService(false);
    // Without a connection an empty message stands in for the reply. It is no ReplyMessage, so it
    // falls through to the error part below.
    const QDBusMessage reply = bus.isConnected() ? bus.call(call, QDBus::Block, kCallTimeoutMs) : QDBusMessage();
    if (reply.type() == QDBusMessage::ReplyMessage) {
        // The command slots return nothing, so their replies are empty and *answer stays
        // untouched.
        if (answer && !reply.arguments().isEmpty()) {
            *answer = reply.arguments().first();
            // A property comes wrapped in a D-Bus variant; the caller gets the plain value inside.
            if (answer->canConvert<QDBusVariant>()) *answer = answer->value<QDBusVariant>().variant();
        }
        return kDone;
    }
    const QString error = reply.errorName();
    // These two errors mean that nobody holds the name. A timeout is not among them: the copy may
    // be there and busy, so it ends as kFailed.
    if (!bus.isConnected() || error == "org.freedesktop.DBus.Error.ServiceUnknown"
        || error == "org.freedesktop.DBus.Error.NameHasNoOwner") {
        Err(CommandLine::tr("Rotapass 97 is not running."));
        return kNotRunning;
    }
    Err(reply.errorMessage().isEmpty() ? error : reply.errorMessage());
    return error == "org.freedesktop.DBus.Error.AccessDenied" ? kRefused : kFailed;
}
}

bool IsCommandLine(int argc, char** argv)
{
    // Only the two dashes count, so an unknown option such as --foo is taken as well and
    // RunCommandLine answers it with kUsage instead of a window opening.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--", 2) == 0 || !std::strcmp(argv[i], "-h") || !std::strcmp(argv[i], "-v")
            || !std::strcmp(argv[i], "-?"))
            return true;
    return false;
}

int RunCommandLine(int argc, char** argv)
{
    // A core application needs no display. It must exist before arguments() is read and the bus is
    // used.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Rotapass 97");
    QCoreApplication::setApplicationVersion(ROTAPASS_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandLine::tr("Takes turns at one computer. Without options, starts the program; with one, "
                                        "tells the copy running in this session."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption status("status", CommandLine::tr("Prints the state of the running schedule."));
    const QCommandLineOption pause("pause", CommandLine::tr("Pauses the running turn."));
    const QCommandLineOption resume("continue", CommandLine::tr("Continues the paused turn."));
    const QCommandLineOption next("next-turn", CommandLine::tr("Ends the running turn; the next one begins."));
    const QCommandLineOption add("add-minutes", CommandLine::tr("Adds N minutes, 1 to 60, to the running turn."), "N");
    const QCommandLineOption stop("stop", CommandLine::tr("Ends the running schedule; the program stays."));
    const QCommandLineOption activate("activate", CommandLine::tr("Starts the schedule NAME."), "NAME");
    const QCommandLineOption initServer("init-server",
        CommandLine::tr("Builds or updates the shared server's tables and roles at CONNINFO, a libpq connection string, "
                        "and gives a new one this computer's names, schedules and limits."), "CONNINFO");
    // Help and version are left out: they are answered before the count, so --help --stop prints
    // the help and stops nothing.
    const QList<QCommandLineOption> commands{status, pause, resume, next, add, stop, activate, initServer};
    parser.addOptions(commands);
    // parse() only reports, where process() would print and exit by itself with its own code; that
    // is why help and version are answered by hand below.
    if (!parser.parse(QCoreApplication::arguments())) {
        Err(parser.errorText() + "\n" + CommandLine::tr("Try rotapass --help."));
        return kUsage;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return kDone;
    }
    if (parser.isSet(version)) {
        std::printf("Rotapass 97 %s\n", ROTAPASS_VERSION);
        return kDone;
    }
    int given = 0;
    // An option given twice counts once here, so repeated values are looked for separately:
    // --add-minutes 5 --add-minutes 10 gives 1 but has two values, and is refused.
    for (const QCommandLineOption& c : commands) given += parser.isSet(c) ? 1 : 0;
    if (given != 1 || !parser.positionalArguments().isEmpty() || parser.values(add).size() > 1
        || parser.values(activate).size() > 1 || parser.values(initServer).size() > 1) {
        Err(CommandLine::tr("Give one command at a time.") + "\n" + CommandLine::tr("Try rotapass --help."));
        return kUsage;
    }
    if (parser.isSet(initServer)) {
        // The server's work, not the running copy's: this computer's own files fill a new server.
        Setup where = Setup::ForProgram(QCoreApplication::applicationFilePath());
        where.ReadSettings();
        QString told;
        const int exit = InitServer(parser.value(initServer), where, QSysInfo::machineHostName().left(63), &told);
        if (exit == kDone) std::puts(qPrintable(told));
        else Err(told);
        // Every failure becomes 1, so that no other code of InitServer is taken for 2, 3 or 77.
        return exit == kDone ? kDone : kFailed;
    }
    if (parser.isSet(status)) {
        QVariant line;
        const int exit = Call("Get", {QString(CycleBus::kInterface), QString("StatusLine")}, &line);
        // On failure Call has already written the reason to stderr, and stdout stays empty.
        if (exit == kDone) std::puts(qPrintable(line.toString()));
        return exit;
    }
    if (parser.isSet(add)) {
        bool number = false;
        const QString text = parser.value(add);
        const int minutes = text.toInt(&number);
        // toInt reads "+5" as 5, so the sign is refused by itself. "5.5" leaves number false, and
        // 0 and 61 fall outside the range.
        if (!number || minutes < 1 || minutes > 60 || text.startsWith(u'+')) {
            Err(CommandLine::tr("--add-minutes takes a number of minutes from 1 to 60."));
            return kUsage;
        }
        // Sent as an int, since the slot is found by its argument types.
        return Call("AddMinutes", {minutes});
    }
    if (parser.isSet(activate)) return Call("Activate", {parser.value(activate)});
    if (parser.isSet(pause)) return Call("Pause", {});
    if (parser.isSet(resume)) return Call("Continue", {});
    if (parser.isSet(next)) return Call("NextTurn", {});
    // Exactly one command is set and the others have returned, so this is --stop. A new option
    // needs its branch above, or it would stop the schedule.
    return Call("Stop", {});
}
