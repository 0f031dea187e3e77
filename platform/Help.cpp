/*
 * Shows a help page in one viewer window that later calls reuse.
 */
#include "platform/Help.h"

#include "platform/HelpWindow.h"
#include "platform/ProgramFiles.h"

#include <QPointer>
#include <QUrl>

QString FindHelpFile(const QString& helpFile)
{
    QString name = helpFile;
    // "ROTA.HLP" becomes "ROTA.html"; names with other endings are looked up unchanged.
    if (name.endsWith(".HLP", Qt::CaseInsensitive)) name = name.chopped(4) + ".html";
    return FindProgramFile(name);
}

void ShowHelpContents(QWidget* owner, const QString& helpFile)
{
    // Turns null when the viewer is deleted, so the next call builds a new one.
    static QPointer<HelpWindow> viewer;
    const QString path = FindHelpFile(helpFile);
    if (path.isEmpty()) return;
    if (!viewer) viewer = new HelpWindow(owner);
    viewer->setSource(QUrl::fromLocalFile(path));
    viewer->setWindowTitle(viewer->documentTitle());
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}
