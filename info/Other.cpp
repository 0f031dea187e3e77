#include "info/Other.h"

#include "info/Awards.h"
#include "info/CDOffer.h"
#include "platform/ErrorReport.h"
#include "platform/WindowFrame.h"
#include "store/Common.h"
#include "platform/WorkArea.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {
const TProductRec kOwn[] = {
    {"Rotapass 97", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Shares one computer among several people in turns"), "ROTAP97.ZIP", "ROTAP*.ZIP"},
    {"Lantern Clock", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Desktop clock with alarms and a world time map"), "LCLOCK.ZIP", "LCLOCK*.ZIP"},
    {"Lantern Clock for Windows 3.1", "W31", QT_TRANSLATE_NOOP("TOtherProducts", "The desktop clock for 16-bit Windows"), "LCLOCK16.ZIP", "LCLK16*.ZIP"},
    {"Tally Ledger", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Household accounts with budgets and reports"), "TALLY.ZIP", "TALLY*.ZIP"},
    {"Tally Ledger Lite", "W31", QT_TRANSLATE_NOOP("TOtherProducts", "The household accounts book, small edition"), "TALLYLT.ZIP", "TALLYL*.ZIP"},
    {"Quiet Hours", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Mutes the sounds of the PC during set hours"), "QUIETH.ZIP", "QUIET*.ZIP"},
    {"Shelf Keeper", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Catalogue of books, records and video tapes"), "SHELFK.ZIP", "SHELF*.ZIP"},
    {"Word Warden", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Checks letters for words used too often"), "WWARDEN.ZIP", "WWARD*.ZIP"},
    {"Pocket Planner", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Week planner that prints to pocket size"), "PPLAN.ZIP", "PPLAN*.ZIP"},
    {"Recipe Tin", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Keeps recipes and scales them for any table"), "RECIPE.ZIP", "RECIP*.ZIP"},
    {"Garden Diary", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Sowing and harvest diary with a planting calendar"), "GARDEN.ZIP", "GARDN*.ZIP"},
    {"Homework Timer", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Times study and break periods for pupils"), "HWTIMER.ZIP", "HWTIM*.ZIP"},
    {"Lantern Labels", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Prints address labels from a simple list"), "LLABELS.ZIP", "LLABL*.ZIP"},
    {"Lantern Labels for DOS", "DOS", QT_TRANSLATE_NOOP("TOtherProducts", "Address labels for DOS and dot-matrix printers"), "LLABDOS.ZIP", "LLBDOS*.ZIP"},
    {"Birthday Beacon", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Reminds you of birthdays and anniversaries"), "BBEACON.ZIP", "BBEAC*.ZIP"},
    {"Disk Tidy", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Finds duplicate and forgotten files"), "DISKTIDY.ZIP", "DTIDY*.ZIP"},
    {"Disk Tidy for DOS", "DOS", QT_TRANSLATE_NOOP("TOtherProducts", "The duplicate file finder for DOS"), "DTIDYDOS.ZIP", "DTDOS*.ZIP"},
    {"Phone Pad", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Telephone book that dials through the modem"), "PHONEPAD.ZIP", "PHPAD*.ZIP"},
    {"Meter Reader", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Records gas, water and electricity readings"), "METER.ZIP", "METER*.ZIP"},
    {"Car Log", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Logs fuel, service dates and trip distances"), "CARLOG.ZIP", "CARLG*.ZIP"},
    {"Lantern Notes", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Sticky notes for the Windows desktop"), "LNOTES.ZIP", "LNOTE*.ZIP"},
    {"Chore Wheel", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Shares household chores fairly, week by week"), "CHOREW.ZIP", "CHORE*.ZIP"},
    {"Quiz Lantern", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Makes and plays multiple-choice quizzes"), "QUIZL.ZIP", "QUIZL*.ZIP"},
    {"Screen Rest", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Reminds you to rest your eyes and stretch"), "SCRREST.ZIP", "SCRST*.ZIP"},
    {"Lantern Backup", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Copies chosen folders to floppy disks"), "LBACKUP.ZIP", "LBACK*.ZIP"},
    {"Lantern Backup for DOS", "DOS", QT_TRANSLATE_NOOP("TOtherProducts", "The floppy disk backup for DOS"), "LBAKDOS.ZIP", "LBKDOS*.ZIP"},
};

const TProductRec kRepresented[] = {
    {"Stone Calc", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Scientific calculator with a paper tape"), "STCALC.ZIP", "STCAL*.ZIP"},
    {"Stone Calc for DOS", "DOS", QT_TRANSLATE_NOOP("TOtherProducts", "The scientific calculator for DOS"), "STCALDOS.ZIP", "STCDOS*.ZIP"},
    {"Quarry Fonts", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Font viewer and printer of sample sheets"), "QFONTS.ZIP", "QFONT*.ZIP"},
    {"Byte Draw", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Simple drawing program for children"), "BYTEDRAW.ZIP", "BDRAW*.ZIP"},
    {"Byte Draw for Windows 3.1", "W31", QT_TRANSLATE_NOOP("TOtherProducts", "The children's drawing program for 16-bit"), "BDRAW16.ZIP", "BDR16*.ZIP"},
    {"Pebble Mail", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Form letters merged from an address list"), "PEBMAIL.ZIP", "PEBML*.ZIP"},
    {"Quarry Solitaire", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Twelve patience games with large cards"), "QSOLIT.ZIP", "QSOL*.ZIP"},
    {"Stone Cipher", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Protects files with a password"), "STCIPHER.ZIP", "STCIP*.ZIP"},
    {"Gravel Graph", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Draws charts from columns of numbers"), "GGRAPH.ZIP", "GGRPH*.ZIP"},
    {"Gravel Graph for DOS", "DOS", QT_TRANSLATE_NOOP("TOtherProducts", "The chart drawer for DOS"), "GGRAPDOS.ZIP", "GGDOS*.ZIP"},
    {"Flint Finder", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Searches text files for words and phrases"), "FFINDER.ZIP", "FFIND*.ZIP"},
    {"Quarry Typist", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Typing lessons with progress charts"), "QTYPIST.ZIP", "QTYPE*.ZIP"},
    {"Slate Screens", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "A set of quiet screen savers"), "SLATESCR.ZIP", "SLATE*.ZIP"},
    {"Cobble Cards", "W95", QT_TRANSLATE_NOOP("TOtherProducts", "Designs and prints greeting cards"), "COBBLE.ZIP", "COBBL*.ZIP"},
    {"Stone Tally", "DOS", QT_TRANSLATE_NOOP("TOtherProducts", "Counts words and lines in text files"), "STALLY.ZIP", "STALY*.ZIP"},
};

const char* const kHeadings[] = {QT_TRANSLATE_NOOP("TOtherProducts", "PROGRAM"), QT_TRANSLATE_NOOP("TOtherProducts", "OS"),
                                 QT_TRANSLATE_NOOP("TOtherProducts", "Description"),
                                 QT_TRANSLATE_NOOP("TOtherProducts", "CIS & FTP"), QT_TRANSLATE_NOOP("TOtherProducts", "Other BBS")};

void FillGrid(QTableWidget* grid, std::span<const TProductRec> records)
{
    grid->setShowGrid(true);
    grid->setTextElideMode(Qt::ElideNone); // clipped at the cell's edge, as the grid always did
    grid->setWordWrap(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->verticalScrollBar()->setTracking(true);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The heading row is the grid's header; the body holds one row per record.
    grid->setRowCount(int(records.size()));
    QStringList headings;
    for (const char* heading : kHeadings) headings << TOtherProducts::tr(heading);
    grid->setHorizontalHeaderLabels(headings);
    const int widths[] = {170, 30, 253, 65, 70};
    for (int c = 0; c < 5; ++c) grid->setColumnWidth(c, int(widths[c] * ScaleFactor));
    grid->setFixedWidth(int(595 * ScaleFactor) + 20);
    const int rowHeight = int(18 * ScaleFactor);
    grid->verticalHeader()->setMinimumSectionSize(rowHeight);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    for (int r = 0; r < int(records.size()); ++r) {
        const TProductRec& p = records[r];
        const std::string_view fields[] = {p.Name, p.System, p.Description, p.OnlineFile, p.BbsPattern};
        for (int c = 0; c < 5; ++c) {
            const QString text = QString::fromLatin1(fields[c].data(), qsizetype(fields[c].size()));
            grid->setItem(r, c, new QTableWidgetItem(c == 2 ? TOtherProducts::tr(text.toLatin1().constData()) : text));
        }
    }
}
}

// The span points into a static array, so it stays valid for the whole run and nothing is copied.
std::span<const TProductRec> OwnProducts()
{
    return kOwn;
}

std::span<const TProductRec> RepresentedProducts()
{
    return kRepresented;
}

TOtherProducts::TOtherProducts(QWidget* owner) : ModalForm(owner)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    SetFixedDialogFrame(this);
    ConnectGuarded(ui.ExitButton, &QPushButton::clicked, this, &TOtherProducts::ExitButtonClick);
    ConnectGuarded(ui.Button1, &QPushButton::clicked, this, &TOtherProducts::Button1Click);
    ConnectGuarded(ui.CDRomButton, &QPushButton::clicked, this, &TOtherProducts::CDRomButtonClick);
    // A new frame width changes the client size that yields the same outer size. While hidden or
    // minimised the window is left alone; FormShow does the first fit.
    WhenFrameChanges(this, [this] {
        Guarded(this, [this] {
            if (isVisible() && !isMinimized()) Fit();
        });
    });
}

void TOtherProducts::FormShow()
{
    // Scaling comes first, because FitPanels measures the scaled panels and stretches them from
    // there.
    ScaleForm(this, int(ScaleFactor * 100), 100);
    Fit();
    FillGrid(ui.Grid1, OwnProducts());
    FillGrid(ui.Grid2, RepresentedProducts());
    // A window manager that tells its frame only once drawn gets the outer size corrected.
    WhenFramed(this, [this] { Guarded(this, [this] { Fit(); }); });
}

// 640 x 472 with the frame, centred and raised by 10; no larger than the screen.
void TOtherProducts::Fit()
{
    // With frame margins of 4 left, 23 top, 4 right and 4 bottom on a large enough screen, the
    // client area is 632 x 445.
    const QSize client = QSize(640, 472).boundedTo(ScreenArea().size()).shrunkBy(WindowFrame(this));
    // The panels are refitted just when the size changes. setFixedSize has to come first, as
    // FitPanels reads the new width() and height().
    if (size() != client) {
        setFixedSize(client);
        FitPanels(int(ScaleFactor * 100));
    }
    const QPoint p = CenteredFramePos(this, ScreenArea());
    // The raise stops at the top of the screen: with ScreenTop 0, a centred y of 64 becomes 54,
    // and a y of 6 becomes 0.
    const QPoint want(p.x(), p.y() - ScreenTop > 10 ? p.y() - 10 : ScreenTop);
    // A visible window already in place is not moved again, so repeated calls from the frame
    // callbacks settle. A hidden one is positioned regardless.
    if (FramePos(this) != want || !isVisible()) MoveFrameTo(this, want);
}

// The client area is what the frame leaves of the outer size; the panels take up
// the difference to the design, the grids showing more rows.
void TOtherProducts::FitPanels(int m)
{
    // The design leaves 3 pixels right of the panels and 4 below them.
    const int dx = width() - ui.Panel1->geometry().right() - 1 - 3 * m / 100;
    // What is left below Panel3 beyond its scaled margin. right() and bottom() name the last pixel
    // inside, hence the extra 1: height 445 and bottom 420 give 445 - 420 - 1 - 4 = 20. Measured
    // from the present geometry, it is 0 once the panels fit, and negative when they must shrink.
    const int dy = height() - ui.Panel3->geometry().bottom() - 1 - 4 * m / 100;
    const int top = dy / 2;
    // Takes the remainder, so an odd dy is used up in full: 21 splits into 10 and 11.
    const int bottom = dy - top;
    // Moves a widget by x and y and then enlarges it by width and height; 0 leaves that measure
    // alone.
    auto grow = [](QWidget* w, int x, int y, int width, int height) {
        w->setGeometry(w->geometry().adjusted(x, y, x + width, y + height));
    };
    // Panel1 gains the upper share, Panel2 moves down by that and gains the lower share, and
    // Panel3 moves down by both, so the gaps between them stay as designed. The grids gain height
    // with their panels but no width, which FillGrid fixes.
    grow(ui.Panel1, 0, 0, dx, top);
    grow(ui.Grid1, 0, 0, 0, top);
    grow(ui.Panel2, 0, top, dx, bottom);
    grow(ui.Grid2, 0, 0, 0, bottom);
    grow(ui.Panel3, 0, top + bottom, dx, 0);
    // The lines widen with the panels, while the two buttons below keep their size and move right.
    for (QWidget* line : {ui.Heading1, ui.Heading2, ui.WebLine, ui.FtpLine}) grow(line, 0, 0, dx, 0);
    for (QWidget* button : {ui.Button1, ui.ExitButton}) grow(button, dx, 0, 0, 0);
}

void TOtherProducts::ExitButtonClick()
{
    close();
}

void TOtherProducts::Button1Click()
{
    // The child is destroyed when exec has returned and the handler ends, so it does not outlive
    // its owner.
    TAwardsWon awards(this);
    awards.exec();
}

void TOtherProducts::CDRomButtonClick()
{
    TCDROMOffer offer(this);
    offer.exec();
}
