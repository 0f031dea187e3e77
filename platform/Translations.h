#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The user's languages, most wanted first, from LANGUAGE (a colon list) and
// then LC_ALL, LC_MESSAGES or LANG: "de_AT.UTF-8" gives "de_AT" and "de".
// English, C or POSIX ends the list: the program's own texts are English.
QStringList WantedLanguages();

// Installs the program's translation for the first wanted language that has
// one (translations/rotapass_<language>.qm among the program's files), with
// Qt's own for its standard buttons, over the program's English plural forms.
// The language chosen, or empty for English. Called again, it replaces the
// language loaded before; windows made before keep their texts.
QString LoadTranslations(QCoreApplication& app);

// The English forms of the texts with a number in them ("1 minute", "2 minutes"),
// built into the program, under any translation installed later; once.
void UseEnglishPlurals();

// The locale of the texts shown: the translation's, or English.
QLocale ProgramLocale();

// The language the translation was loaded for ("de", "de_AT"), or empty for English.
QString ProgramLanguage();
