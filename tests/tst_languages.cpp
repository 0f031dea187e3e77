// Every window in every language the program speaks, on a 1024x768 desktop:
// no text clipped (each label's and button's size hint fits its geometry) and
// none left in English.
#include "Schedules.h"
#include "TestSupport.h"
#include "app/CycleFiles.h"
#include "app/NoticeText.h"
#include "app/OwnerLock.h"
#include "app/OwnerPassword.h"
#include "app/ShowIt.h"
#include "app/Splash.h"
#include "app/main.h"
#include "editors/EditBox1.h"
#include "editors/Limits.h"
#include "editors/Sched1.h"
#include "editors/Sched2.h"
#include "editors/Sched3.h"
#include "editors/Server.h"
#include "info/About.h"
#include "info/Awards.h"
#include "info/CDOffer.h"
#include "info/Computers.h"
#include "info/History.h"
#include "info/Other.h"
#include "platform/Translations.h"
#include "store/SchedFile.h"
#include "store/TurnLog.h"
#include "store/UserFile.h"
#include "store/UserLimits.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// Each code is used as the LANGUAGE value, in the .ts file name and as the language tag in the
// desktop files, so a new language needs all of them.
const QStringList kLanguages{"de", "fr", "es", "nl"};

// The texts a translation keeps as they are in English, by the translator's choice
// ("Pause" in French, "Help" in Dutch): each a finished translation equal to its source.
QSet<QString> KeptAsTheyAre(const QString& language)
{
    QFile file(QString(TRANSLATIONS_DIR) + "/rotapass_" + language + ".ts");
    QSet<QString> kept;
    // Without the file no text is excused, and every unchanged one is reported as left in English.
    if (!file.open(QIODevice::ReadOnly)) return kept;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        // False here usually means that an end tag was reached, not the end of the file, so the
        // loop goes on until atEnd() and so walks through all nesting levels.
        if (!xml.readNextStartElement()) continue;
        // In a .ts message the source stands before its translation, so the last source read
        // belongs to the translation that follows.
        if (xml.name() == u"source") source = xml.readElementText();
        else if (xml.name() == u"translation" && xml.attributes().value("type").isEmpty()) {
            // Only a translation without a type attribute gets here; Qt's tools mark unfinished,
            // vanished and obsolete ones with it. Child elements are included because plural forms
            // sit in elements of their own, which readElementText would otherwise treat as an
            // error.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
            if (translation == source) kept << source;
        }
    }
    return kept;
}

// Texts that read the same in every language: the users' names and the program's data.
bool SameEverywhere(const QString& text)
{
    static const QRegularExpression noWords(R"(^[^A-Za-z]*$)");
    // Only the start has to match, up to a word boundary: "Anna 30" passes, "Annabel" does not.
    // The names are those that initTestCase() writes to the files.
    static const QRegularExpression data(R"(^(Anna|Ben|Carl|Rota 1)\b)");
    return noWords.match(text).hasMatch() || data.match(text).hasMatch();
}

// Drops the ampersand that marks a shortcut key and turns a doubled one into the single one shown:
// "&Yes" becomes "Yes" and "A && B" becomes "A & B", since only the second of the pair is not
// followed by another.
QString Plain(QString text)
{
    return text.remove(QRegularExpression("&(?!&)"));
}

// Where a widget sits in its window, for messages.
QString PathOf(const QWidget* w)
{
    // The path is built from object and class names and never from shown text, so a widget has the
    // same path in each language and everyWindow() can compare by it.
    QStringList names;
    for (const QObject* o = w; o; o = o->parent()) names.prepend(o->objectName().isEmpty() ? o->metaObject()->className() : o->objectName());
    return names.join('/');
}

// Every text a window shows, by where it shows it.
QMap<QString, QString> TextsOf(QWidget* window)
{
    QMap<QString, QString> texts;
    const auto add = [&](const QString& where, const QString& text) {
        // Blank texts are left out, so a key in the map always has something to read.
        if (!text.trimmed().isEmpty()) texts.insert(where, text);
    };
    add("title", window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Asks whether the widget would show along with its window, so parts the window keeps
        // hidden are not reported.
        if (!w->isVisibleTo(window)) continue;
        const QString at = PathOf(w);
        if (auto* l = qobject_cast<QLabel*>(w)) add(at, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) add(at, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w)) add(at, g->title());
        // Kept apart from the chain above, because a widget can have a placeholder, column
        // headings or accessible texts besides its main text.
        if (auto* e = qobject_cast<QLineEdit*>(w)) add(at + ":placeholder", e->placeholderText());
        if (auto* t = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->horizontalHeaderItem(c)) add(at + QString(":column%1").arg(c), t->horizontalHeaderItem(c)->text());
        add(at + ":name", w->accessibleName());
        add(at + ":description", w->accessibleDescription());
    }
    // Menu entries are actions and not widgets, so the loop above misses them. They are read from
    // the menu bar without opening a menu, and keyed by object name.
    if (auto* main = qobject_cast<QMainWindow*>(window))
        for (QAction* menu : main->menuBar()->actions()) {
            add("menu:" + menu->objectName(), menu->text());
            if (menu->menu())
                for (QAction* a : menu->menu()->actions()) add("menu:" + a->objectName(), a->text());
        }
    return texts;
}

// The texts that do not fit the room they are given.
QStringList ClippedIn(QWidget* window)
{
    QStringList clipped;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        QString text;
        QSize need, have = w->size();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A label that shows a picture has no text to measure.
            if (l->text().isEmpty() || !l->pixmap().isNull()) continue;
            text = l->text();
            // A word-wrapped label may take more lines, as far as its height allows; any other
            // keeps to its line: the design gives it the height of its font.
            need = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : QSize(l->sizeHint().width(), 0);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty()) continue;
            text = b->text();
            // The text itself and the room the style keeps around it.
            need = QSize(b->fontMetrics().horizontalAdvance(Plain(text)) + 6, 0);
        } else {
            continue;
        }
        if (need.width() > have.width() || need.height() > have.height())
            clipped << QString("%1 \"%2\": needs %3x%4, has %5x%6")
                           .arg(PathOf(w), text).arg(need.width()).arg(need.height()).arg(have.width()).arg(have.height());
    }
    return clipped;
}

// One entry of the window table: the name used in the test row, and a function that builds the
// window on a given main window. A null result stands for the main window itself.
struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>(TMainWin&)> make;
};
}

// Each row of everyWindow() builds a window in English and again in the row's language, then
// compares the texts by place. The data files are written once by initTestCase(), into the folder
// that Show() gives to each new main window.
class TestLanguages : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    // Made anew by each Show(), so that its texts are set while the wanted language is loaded.
    std::unique_ptr<TMainWin> main;
    OwnerLock* lock = nullptr;

    static Setup Files(TMainWin& w) { return w.Config; }

    const QList<Window>& Windows()
    {
        // The list is built once and its order stays fixed, since test rows refer to windows by
        // index. Anything translated has to be made inside the functions, as the tr() call for the
        // password window is; made along with the list, it would keep the language of the first
        // call.
        static const QList<Window> windows{
            {"main window", [](TMainWin&) { return std::unique_ptr<QWidget>(); }},
            {"User Names", [](TMainWin& w) { return std::make_unique<TAddUserNames>(&w, w.Config); }},
            {"Schedules", [](TMainWin& w) { return std::make_unique<TAddSchedule>(&w, w.Config); }},
            {"Create Schedules", [](TMainWin& w) { return std::make_unique<TAddANewSched>(&w, w.Config); }},
            {"Add a turn", [](TMainWin& w) { return std::make_unique<TAddAName>(&w); }},
            {"Limits", [](TMainWin& w) { return std::make_unique<TLimits>(&w, w.Config, w.Kept); }},
            {"Server", [](TMainWin& w) { return std::make_unique<TServer>(&w, w.Config, *w.Session()); }},
            {"History", [](TMainWin& w) { return std::make_unique<THistory>(&w, w.Config.TurnLogFile(), QDate::currentDate(), w.Kept.Limits()); }},
            // On a link that is never started: the server's answers are the test's.
            {"History of all computers", [](TMainWin& w) {
                 // The link is a child of the main window, which Show() destroys last, so it
                 // outlives the history window that uses it.
                 auto* link = new ServerLink(w.Config, "host=/nonexistent", "PC 1", {}, &w);
                 return std::make_unique<THistory>(&w, w.Config.TurnLogFile(), QDate::currentDate(), w.Kept.Limits(),
                                                   QTimeZone::systemTimeZone(), link);
             }},
            {"Computers", [](TMainWin& w) {
                 auto* link = new ServerLink(w.Config, "host=/nonexistent", "PC 1", {}, &w);
                 auto window = std::make_unique<TComputers>(&w, *link);
                 // Together the three rows fill the table with a running computer, a paused one
                 // and one without any state.
                 ComputerRow running{"PC 1", {"running", "Rota 1", "Anna", 1500, 1, 2, 1, 2, 7}, false};
                 ComputerRow paused{"PC 2", {"paused", "Rota 1", "Ben", 600, 2, 2, 1, 2, 8}, false};
                 // Sends by hand the signal that carries the list of computers, so no server is
                 // needed.
                 emit link->ComputersChanged({running, paused, ComputerRow{"PC 3", {}, true}});
                 window->ui.Table->setCurrentCell(1, 0); // Continue
                 return window;
             }},
            {"Owner password asked",
             [](TMainWin& w) { return std::make_unique<TOwnerPassword>(&w, w.Owner, TOwnerPassword::Ask, TMainWin::tr("open User Names")); }},
            {"Owner password set", [](TMainWin& w) { return std::make_unique<TOwnerPassword>(&w, w.Owner, TOwnerPassword::Change); }},
            {"Notice", [](TMainWin& w) {
                 auto notice = std::make_unique<TShowChange>(&w);
                 // Carl is included as skipped so that the third line has text to measure as well.
                 TurnChange change{"Anna", "Ben", false, false, {{"Carl", 15 * 60}}, 0};
                 notice->ui.Line1->setText(NoticeLine1(change));
                 notice->ui.Line2->setText(NoticeLine2(change));
                 notice->ui.Line3->setText(SkippedLines(change.Skipped));
                 return notice;
             }},
            {"Splash", [](TMainWin& w) { return std::make_unique<TSplashScreen>(&w, w.Config); }},
            {"About", [](TMainWin& w) { return std::make_unique<TAboutBox>(&w); }},
            {"Other Products", [](TMainWin& w) { return std::make_unique<TOtherProducts>(&w); }},
            {"Awards", [](TMainWin& w) { return std::make_unique<TAwardsWon>(&w); }},
            {"CD-ROM", [](TMainWin& w) { return std::make_unique<TCDROMOffer>(&w); }},
        };
        return windows;
    }

    // The window as it shows in the language loaded now: its texts, and what is clipped.
    QMap<QString, QString> Show(const Window& window, QStringList& clipped)
    {
        main = std::make_unique<TMainWin>();
        // The settings are pointed at the test folder before the window is shown or any other
        // window is built from them.
        main->Config = Setup::InFolder(folder.path());
        main->FirstActivate = false;
        main->show();
        // An empty map tells the caller that the window did not come up.
        if (!QTest::qWaitForWindowExposed(main.get())) return {};
        std::unique_ptr<QWidget> w = window.make(*main);
        QWidget* shown = w ? w.get() : main.get();
        if (w) {
            w->show();
            if (!QTest::qWaitForWindowExposed(w.get())) return {};
            // The limits window is not ready as soon as it is shown; reading it before it has
            // loaded and come to rest would measure unfinished contents.
            if (auto* limits = qobject_cast<TLimits*>(w.get()))
                if (!QTest::qWaitFor([&] { return limits->Loaded() && !limits->Busy(); }, 10000)) return {};
        }
        QTest::qWait(50); // the window manager's frame and the last layout pass
        clipped = ClippedIn(shown);
        const QMap<QString, QString> texts = TextsOf(shown);
        if (w) w->close();
        // The window goes before its main window. As its parent, the main window would otherwise
        // delete it first, and the unique_ptr would then delete it a second time.
        w.reset();
        main->close();
        main.reset();
        return texts;
    }

    // LANGUAGE has to be set before the translations are loaded. The tests pass "C" to get the
    // English texts.
    void Load(const QString& language)
    {
        qputenv("LANGUAGE", language.toLatin1());
        LoadTranslations(*QCoreApplication::instance());
    }

private slots:
    void initTestCase()
    {
        // LC_ALL outranks the machine's other locale settings, so the runs differ only by what
        // Load() sets.
        qputenv("LC_ALL", "C.UTF-8");
        const Setup files = Setup::InFolder(folder.path());
        QCOMPARE(UserFile::SaveNames(files.UserNamesFile(), {"Anna", "Ben", "Carl"}), 0);
        QVERIFY(SchedFile::SaveList(files.SchedulesFile(), Schedule({{"Anna", 30}, {"Ben", 30}}, 2, "Rota 1"), -1));
        QVERIFY(LimitsFile::Write(files.LimitsFile(), {UserLimits{"Anna", 60, 15 * 60, 20 * 60}}));
        TurnRecord r;
        r.End = QDateTime::currentDateTime().addSecs(-60);
        // The turn ended a minute ago and began 45 minutes before that, which agrees with the 45
        // planned and used below.
        r.Start = r.End.addSecs(-45 * 60);
        // Keeps the same moment but ties it to a fixed UTC offset instead of the local time zone.
        // Each end takes its own offset, so a clock change between the two does no harm.
        r.Start.setOffsetFromUtc(r.Start.offsetFromUtc());
        r.End.setOffsetFromUtc(r.End.offsetFromUtc());
        r.Schedule = "Rota 1";
        r.User = "Anna";
        r.Planned = r.Used = 45;
        r.Ended = kEndedTimeUp;
        QVERIFY(AppendTurnRecord(r, files.TurnLogFile()));
    }
    void cleanupTestCase()
    {
        Load("C");
    }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("window");
        // English has rows too, as its texts can be clipped like any other. Five languages and 18
        // windows make 90 rows, with names such as "de Limits".
        for (const QString& language : QStringList{"en"} + kLanguages)
            for (int i = 0; i < Windows().size(); ++i)
                QTest::newRow(qPrintable(language + " " + Windows()[i].name)) << language << i;
    }
    void everyWindow()
    {
        QFETCH(QString, language);
        QFETCH(int, window);
        QStringList clipped;
        // Each row starts from English, whatever language the row before it left loaded.
        Load("C");
        const QMap<QString, QString> english = Show(Windows()[window], clipped);
        QVERIFY(!english.isEmpty());
        if (language != "en") {
            Load(language);
            // Makes sure the language really took effect, comparing only the first two letters, so
            // "de_DE" counts as "de".
            QCOMPARE(ProgramLocale().name().left(2), language);
            // The list of clipped texts is replaced by that of the translated window; clipping in
            // English is reported by the "en" rows.
            const QMap<QString, QString> translated = Show(Windows()[window], clipped);
            const QSet<QString> kept = KeptAsTheyAre(language);
            QStringList left;
            // A place that exists only in the translated window gives an empty English value. It
            // never equals a text in the map, since blank ones are not stored, so only places
            // found in both runs can be reported.
            for (auto t = translated.begin(); t != translated.end(); ++t)
                if (english.value(t.key()) == t.value() && !SameEverywhere(t.value()) && !kept.contains(t.value()))
                    left << t.key() + " \"" + t.value() + "\"";
            QVERIFY2(left.isEmpty(), qPrintable("left in English:\n  " + left.join("\n  ")));
        }
        QVERIFY2(clipped.isEmpty(), qPrintable("clipped:\n  " + clipped.join("\n  ")));
    }

    // Qt's own texts come in the same language: the standard buttons of a message box.
    void standardButtonsTranslated()
    {
        Load("de");
        // The box is made after the language is loaded, since its buttons get their texts when
        // they are created.
        QMessageBox box(QMessageBox::Question, QString(), "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(Plain(box.button(QMessageBox::Yes)->text()) + " " + Plain(box.button(QMessageBox::No)->text()) + " "
                     + Plain(box.button(QMessageBox::Cancel)->text()),
                 "Ja Nein Abbrechen");
        Load("C");
    }

    // The desktop entry and the AppStream data speak the same languages.
    void desktopFilesTranslated()
    {
        QFile entry(DESKTOP_ENTRY), meta(METAINFO);
        QVERIFY(entry.open(QIODevice::ReadOnly) && meta.open(QIODevice::ReadOnly));
        const QString e = QString::fromUtf8(entry.readAll()), m = QString::fromUtf8(meta.readAll());
        for (const QString& language : kLanguages) {
            // The line break in the pattern ties the key to the start of a line; without it
            // "Name[de]=" would also be found inside "GenericName[de]=".
            for (const char* key : {"Name", "GenericName", "Comment", "Keywords"})
                QVERIFY2(e.contains(QString("\n%1[%2]=").arg(key, language)), qPrintable(QString("%1[%2]").arg(key, language)));
            QVERIFY2(m.contains(QString("<summary xml:lang=\"%1\">").arg(language)), qPrintable(language));
            // Plain <p> tags hold the English paragraphs, and all but one need a counterpart in
            // each language: with four of them, three must be tagged "de".
            QCOMPARE(m.count(QString("<p xml:lang=\"%1\">").arg(language)), m.count("<p>") - 1); // the release notes stay English
        }
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
