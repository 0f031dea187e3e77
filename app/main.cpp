#include "app/main.h"

#include "platform/Ansi.h"
#include "platform/Controls.h"
#include "platform/ErrorReport.h"
#include "platform/Help.h"
#include "platform/System.h"
#include "store/Common.h"

#include <QCloseEvent>
#include <QScopeGuard>
#include <QShowEvent>

TMainWin::TMainWin(QWidget* parent) : QMainWindow(parent)
{
    ui.setupUi(this);
    ui.MyList->setItemDelegate(new FixedRowHeight(16, ui.MyList));
    MyTimer.setInterval(30000);
    CenterOnScreen(this);

    ConnectGuarded(ui.MenuContents, &QAction::triggered, this, &TMainWin::MenuContentsClick);
    ConnectGuarded(ui.MenuAbout, &QAction::triggered, this, &TMainWin::MenuAboutClick);
    ConnectGuarded(ui.MenuUsers, &QAction::triggered, this, &TMainWin::MenuUsersClick);
    ConnectGuarded(ui.MenuSched, &QAction::triggered, this, &TMainWin::MenuSchedClick);
    ConnectGuarded(ui.MenuExit, &QAction::triggered, this, &TMainWin::MenuExitClick);
    ConnectGuarded(ui.MenuOther, &QAction::triggered, this, &TMainWin::MenuOtherClick);
    ConnectGuarded(ui.MenuSound, &QAction::triggered, this, &TMainWin::MenuSoundClick);
    ConnectGuarded(ui.MenuHide, &QAction::triggered, this, &TMainWin::MenuHideClick);
    ConnectGuarded(ui.Button1, &QPushButton::clicked, this, &TMainWin::Button1Click);
    ConnectGuarded(ui.Button2, &QPushButton::clicked, this, &TMainWin::Button2Click);
    ConnectGuarded(ui.ActSched, &QPushButton::clicked, this, &TMainWin::ActSchedClick);
    ConnectGuarded(ui.MyList, &QListWidget::itemSelectionChanged, this, &TMainWin::MyListClick);
    ConnectGuarded(&MyTimer, &QTimer::timeout, this, &TMainWin::MyTimerTimer);

    Guarded(this, [this] { FormCreate(); });
}

bool TMainWin::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Guarded(this, [this] { FormActivate(); });
    return QMainWindow::event(e);
}

// Restoring from the task bar is a spontaneous show and does not count.
void TMainWin::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) Guarded(this, [this] { FormShow(); });
    QMainWindow::showEvent(e);
}

void TMainWin::closeEvent(QCloseEvent* e)
{
    Guarded(this, [this] { FormClose(); });
    QMainWindow::closeEvent(e);
}

void TMainWin::MenuContentsClick()
{
    ShowHelpContents(this, "ROTAPASS.HLP");
}

void TMainWin::MenuAboutClick() {}

void TMainWin::MenuUsersClick()
{
    DoUsers();
}

void TMainWin::MenuSchedClick()
{
    DoSchedules();
}

void TMainWin::Button1Click()
{
    DoUsers();
}

void TMainWin::Button2Click()
{
    DoSchedules();
}

void TMainWin::ActSchedClick() {}

void TMainWin::FormCreate()
{
    FirstActivate = true;
    ScaleFactor = 1.0;
    AppDir = DirOfExe(ExeFilePath());
    ScreenWidth = PrimaryScreenWidth();
    ScreenHeight = PrimaryScreenHeight();
    Settings = std::make_unique<TSettings>();
    ReadSettings();
    if (Settings->UseSound) ui.MenuSound->setChecked(true);
    if (Settings->HideIt) ui.MenuHide->setChecked(true);
}

void TMainWin::FormShow()
{
    LoadList();
    if (Settings->LastSchedule < ui.MyList->count()) ui.MyList->setCurrentRow(Settings->LastSchedule);
    DisableEnable();
    setWindowTitle("Rotapass 97");
}

void TMainWin::DoUsers() {}

void TMainWin::DoSchedules() {}

void TMainWin::MenuExitClick()
{
    close();
}

void TMainWin::LoadList()
{
    ui.MyList->clear();
    std::vector<std::string> names;
    // Names read before a damaged record stay listed.
    const auto fill = qScopeGuard([&] {
        QStringList items;
        items.reserve(qsizetype(names.size()));
        for (const std::string& name : names) items << FromAnsi(name);
        ui.MyList->addItems(items);
    });
    SchedFile::LoadList(names);
}

void TMainWin::MyListClick()
{
    DisableEnable();
}

void TMainWin::DisableEnable()
{
    ui.ActSched->setEnabled(ui.MyList->count() != 0 && SelectedIndex() != -1);
}

void TMainWin::MenuOtherClick() {}

void TMainWin::LoadARec(int RecNo)
{
    SchedFile::LoadARec(RecNo, ActiveSched);
}

void TMainWin::MyTimerTimer() {}

void TMainWin::MenuSoundClick()
{
    Settings->UseSound = !Settings->UseSound;
    ui.MenuSound->setChecked(Settings->UseSound);
}

void TMainWin::FormClose()
{
    if (!Settings) return;
    const int selected = SelectedIndex();
    if (selected != -1) Settings->LastSchedule = selected;
    WriteSettings();
    Settings.reset();
}

void TMainWin::FormActivate()
{
    if (!FirstActivate) return;
    FirstActivate = false;
}

void TMainWin::MenuHideClick()
{
    Settings->HideIt = !Settings->HideIt;
    ui.MenuHide->setChecked(Settings->HideIt);
}

int TMainWin::SelectedIndex() const
{
    const QModelIndexList rows = ui.MyList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}
