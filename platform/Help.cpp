/*
 * Finds a help page in the program's language and shows it in one shared window. The static
 * QPointer turns null when the viewer is destroyed, so the next call makes a new one; while it
 * lives, it keeps the owner of the first call.
 */
#include "platform/Help.h"

#include "platform/HelpWindow.h"
#include "platform/ProgramFiles.h"
#include "platform/Translations.h"

#include <QPointer>
#include <QUrl>

QString FindHelpFile(const QString& helpFile)
{
    if (!helpFile.endsWith(".HLP", Qt::CaseInsensitive)) return FindProgramFile(helpFile);
    const QString base = helpFile.chopped(4);
    const QString language = ProgramLanguage();
    // "de_AT" reads the Austrian page where there is one, else the German, else the English.
    for (const QString& form : {language, language.section(u'_', 0, 0)}) {
        if (form.isEmpty()) continue;
        const QString found = FindProgramFile(base + "." + form + ".html");
        if (!found.isEmpty()) return found;
    }
    return FindProgramFile(base + ".html");
}

void ShowHelpContents(QWidget* owner, const QString& helpFile)
{
    static QPointer<HelpWindow> viewer;
    const QString path = FindHelpFile(helpFile);
    if (path.isEmpty()) return;
    if (!viewer) viewer = new HelpWindow(owner);
    viewer->setSource(QUrl::fromLocalFile(path));
    // The title belongs to the loaded document, so it is read after setSource.
    viewer->setWindowTitle(viewer->documentTitle());
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}
