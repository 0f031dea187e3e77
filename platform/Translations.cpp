/*
 * Turns the language variables of the environment into an ordered list and installs Qt translators
 * for the first entry that has a file among the program's own. LoadTranslations drives this: the
 * English plurals go in first, translators of an earlier call come out, and the choice is kept in
 * function-local statics that ProgramLocale and ProgramLanguage read back. Until a language is
 * found these give US English and an empty text.
 */
#include "platform/Translations.h"

#include "platform/ProgramFiles.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <vector>

namespace {
QLocale& Chosen()
{
    static QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString& ChosenLanguage()
{
    static QString language;
    return language;
}

// "de_AT.UTF-8@euro" as "de_AT"; nothing for a name that is no language.
QString LanguageOf(QString name)
{
    name = name.section(u'.', 0, 0).section(u'@', 0, 0);
    if (name.isEmpty() || name == u"C" || name == u"POSIX") return QString();
    return name;
}

// The language's translators, installed last.
std::vector<QTranslator*>& Loaded()
{
    static std::vector<QTranslator*> loaded;
    return loaded;
}

QTranslator* Install(QCoreApplication& app, const QString& file, const QString& folder = QString())
{
    auto* t = new QTranslator(&app);
    if (t->load(file, folder) && QCoreApplication::installTranslator(t)) return t;
    delete t;
    return nullptr;
}
}

QStringList WantedLanguages()
{
    QStringList names = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (qEnvironmentVariableIsEmpty(variable)) continue;
        names << qEnvironmentVariable(variable);
        // The first of the three that is set hides the others, as in the C library's own order.
        break;
    }
    QStringList wanted;
    for (const QString& name : names) {
        const QString language = LanguageOf(name);
        // "de:en:fr" gives only "de": French is less wanted than the built-in English.
        if (language.isEmpty() || language == u"en" || language.startsWith(u"en_")) break;
        for (const QString& form : {language, language.section(u'_', 0, 0)})
            if (!wanted.contains(form)) wanted << form;
    }
    return wanted;
}

void UseEnglishPlurals()
{
    // Stays false without an application object or after a failed load, so a later call tries
    // again.
    static bool installed = false;
    if (installed || !QCoreApplication::instance()) return;
    installed = Install(*QCoreApplication::instance(), ":/translations/rotapass_en.qm") != nullptr;
}

QString LoadTranslations(QCoreApplication& app)
{
    // Qt asks the translator installed last first, so the plurals must go in before the language.
    UseEnglishPlurals();
    for (QTranslator* t : Loaded()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    Loaded().clear();
    Chosen() = QLocale(QLocale::English, QLocale::UnitedStates);
    ChosenLanguage().clear();
    for (const QString& language : WantedLanguages()) {
        const QString file = FindProgramFile("translations/rotapass_" + language + ".qm");
        QTranslator* own = file.isEmpty() ? nullptr : Install(app, file);
        if (!own) continue;
        Loaded().push_back(own);
        // Optional: without Qt's own file the language still counts as loaded.
        if (QTranslator* qt = Install(app, "qtbase_" + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            Loaded().push_back(qt);
        Chosen() = QLocale(language);
        ChosenLanguage() = language;
        return language;
    }
    return QString();
}

QLocale ProgramLocale()
{
    return Chosen();
}

QString ProgramLanguage()
{
    return ChosenLanguage();
}
