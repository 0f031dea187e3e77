#include "platform/MsgBox.h"

#include "platform/WmHints.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
int preAnswer = 0;
}

namespace MsgBoxTesting {
void AnswerWith(int answer) { preAnswer = answer; }
void Stop() { preAnswer = 0; Log().clear(); }
QStringList& Log()
{
    static QStringList log;
    return log;
}
}

static int Show(QWidget* owner, QMessageBox::Icon icon, const QString& text, const QString& caption,
                MsgButtons buttons, MsgDefault defaultButton = MB_DEFBUTTON1)
{
    if (preAnswer != 0) {
        MsgBoxTesting::Log() << caption + "|" + text;
        return preAnswer;
    }
    QMessageBox box(icon, caption, text,
                    buttons == MB_YESNO ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText); // names in a text are shown as stored, never as markup
    if (buttons == MB_YESNO) box.setDefaultButton(defaultButton == MB_DEFBUTTON2 ? QMessageBox::No : QMessageBox::Yes);
    if (caption.isEmpty()) KeepTitleEmpty(&box);
    // A short text would make the box narrower than its title, which the frame then cuts
    // ("O..."): room for the title in a frame's larger font, with a window manager's " <2>"
    // after it and the frame's icon and buttons beside it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()); grid && !caption.isEmpty())
        grid->addItem(new QSpacerItem(box.fontMetrics().horizontalAdvance(caption) * 4 / 3 + 180, 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    const int r = box.exec();
    return r == QMessageBox::Yes ? IDYES : r == QMessageBox::No ? IDNO : IDOK;
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, MsgButtons buttons, MsgDefault defaultButton)
{
    return Show(owner, QMessageBox::NoIcon, text, caption, buttons, defaultButton);
}

void ShowErrorReport(QWidget* owner, const QString& text)
{
    Show(owner, QMessageBox::Critical, text + ".", QCoreApplication::applicationName(), MB_OK);
}
