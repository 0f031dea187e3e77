#include "platform/Help.h"

#include "platform/ProgramFiles.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

QString FindHelpFile(const QString& helpFile)
{
    QString name = helpFile;
    if (name.endsWith(".HLP", Qt::CaseInsensitive)) name = name.chopped(4) + ".html";
    return FindProgramFile(name);
}

void ShowHelpContents(QWidget* owner, const QString& helpFile)
{
    static QPointer<QTextBrowser> viewer;
    const QString path = FindHelpFile(helpFile);
    if (path.isEmpty()) return;
    if (!viewer) {
        viewer = new QTextBrowser(owner);
        viewer->setWindowFlag(Qt::Window);
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setObjectName("HelpWindow");
        viewer->setAccessibleName("Help");
        viewer->setOpenExternalLinks(true);
        viewer->resize(640, 520);
    }
    viewer->setSource(QUrl::fromLocalFile(path));
    viewer->setWindowTitle(viewer->documentTitle());
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}
