#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// The system message box: owner, plain text, caption, OK or Yes/No, no icon; Enter answers
// with the first button unless the second is made the default.
enum MsgButtons { MB_OK, MB_YESNO };
enum MsgDefault { MB_DEFBUTTON1, MB_DEFBUTTON2 };
enum MsgAnswer { IDOK = 1, IDYES = 6, IDNO = 7 };

int MessageBox(QWidget* owner, const QString& text, const QString& caption, MsgButtons buttons = MB_OK,
               MsgDefault defaultButton = MB_DEFBUTTON1);

// The application's standard error report: error icon, application title, text + ".".
void ShowErrorReport(QWidget* owner, const QString& text);

// Tests answer boxes in advance: while set, no box is shown, each one is
// logged as "caption|text" and answered with the given button.
namespace MsgBoxTesting {
void AnswerWith(int answer);
void Stop();
QStringList& Log();
}
