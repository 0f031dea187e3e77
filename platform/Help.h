#pragma once
#include <QString>

class QWidget;

// Opens a help file at its contents page in the help window. The file is one
// that comes with the program (FindProgramFile); our help is HTML, so
// "NAME.HLP" is read as "NAME.html", or as "NAME.de.html" in the language the
// translation was loaded for where there is one. A missing file shows nothing.
void ShowHelpContents(QWidget* owner, const QString& helpFile);

// Where the help system finds a help file, or empty when it has none.
QString FindHelpFile(const QString& helpFile);
