#include "editors/Limits.h"

#include "app/ServerSession.h"
#include "platform/Ansi.h"
#include "platform/ErrorReport.h"
#include "platform/MsgBox.h"
#include "platform/WindowFrame.h"
#include "platform/WorkArea.h"
#include "store/UserFile.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <memory>
#include <type_traits>

struct TLimits::OnDisk {
    std::vector<QString> Names; // each once, in file order
    bool NamesRead = true;
    std::optional<std::vector<UserLimits>> Limits; // none: the file is there but cannot be read
    int Damaged = 0;
};

namespace {
constexpr int kFieldWidth = 100;
constexpr int kLeastNameWidth = 80, kMostNameWidth = 220;
constexpr int kRowsShown = 10; // before the rows scroll
constexpr int kRowsBeforeReading = 3;
// How a field is named for a screen reader, with its user.
const char* const kFieldNames[] = {QT_TRANSLATE_NOOP("TLimits", "Minutes a day for %1"), QT_TRANSLATE_NOOP("TLimits", "Allowed from for %1"),
                                   QT_TRANSLATE_NOOP("TLimits", "Allowed until for %1")};

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Digits only, as typed; a leading zero is no fault here.
std::optional<int> MinutesOf(const QString& text)
{
    if (text.isEmpty() || text.size() > 4) return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int minutes = text.toInt();
    if (minutes > kMinutesInDay) return std::nullopt;
    return minutes;
}

// A row's limits from its fields, or why they cannot be kept and which field is at fault.
QString ReadRow(const TLimits::Row& row, UserLimits& limits, int& fault)
{
    limits = UserLimits{row.User, {}, {}, {}};
    const auto text = [&](int f) { return row.Fields[size_t(f)]->text().trimmed(); };
    if (const QString m = text(TLimits::MinutesField); !m.isEmpty()) {
        limits.MinutesADay = MinutesOf(m);
        fault = TLimits::MinutesField;
        if (!limits.MinutesADay) return TLimits::tr("Minutes a day must be from 0 to 1440.");
    }
    if (const QString from = text(TLimits::FromField); !from.isEmpty()) {
        limits.From = LimitsFile::ParseTime(from);
        fault = TLimits::FromField;
        if (!limits.From || *limits.From >= kMinutesInDay) return TLimits::tr("Allowed from must be a time from 00:00 to 23:59.");
    }
    if (const QString until = text(TLimits::UntilField); !until.isEmpty()) {
        limits.Until = LimitsFile::ParseTime(until);
        fault = TLimits::UntilField;
        if (!limits.Until || *limits.Until < 1) return TLimits::tr("Allowed until must be a time from 00:01 to 24:00.");
    }
    // A row without limits is left out, whatever its name.
    if (limits.None()) return QString();
    fault = limits.From && limits.Until && *limits.From >= *limits.Until ? TLimits::FromField
          : limits.MinutesADay                                           ? TLimits::MinutesField
          : limits.From                                                  ? TLimits::FromField
                                                                         : TLimits::UntilField;
    return LimitsFile::Refusal(limits);
}
}

TLimits::TLimits(QWidget* owner, const Setup& files, CycleFiles& kept)
    : ModalForm(owner), NamesFile(files.UserNamesFile()), LimitsFile(files.LimitsFile()), Kept(kept)
{
    ui.setupUi(this);
    ApplyPixelFonts(this);
    SetFixedDialogFrame(this);
    setAccessibleDescription(ui.Caption->text());
    ui.Note->setVisible(false);
    // The headings stand over the fields' columns inside the scroll area's frame.
    const QMargins inner(6, 6, 6, 6);
    ui.RowGrid->setContentsMargins(inner);
    ui.HeadingGrid->setHorizontalSpacing(ui.RowGrid->horizontalSpacing());
    ui.HeadingGrid->setContentsMargins(ui.Rows->frameWidth() + inner.left(), 0, 0, 0);
    ui.RowGrid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ConnectGuarded(ui.OkButton, &QPushButton::clicked, this, &TLimits::OkButtonClick);
    ConnectGuarded(ui.CancelButton, &QPushButton::clicked, this, &TLimits::CancelButtonClick);
    FitSize(kRowsBeforeReading);
    // Names or limits saved on another computer are read again, whatever was typed.
    if (ServerSession* session = ServerSession::Of(this))
        connect(session, &ServerSession::SharedChanged, this, [this](SharedKind kind) {
            if (kind == SharedKind::Schedules) return;
            if (Working) ReadAgain = true;
            else Read();
        });
    Read();
}

void TLimits::Read()
{
    ReadAgain = false;
    Ready = false;
    ui.OkButton->setEnabled(false);
    qDeleteAll(ui.RowsBox->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    Rows.clear();
    const QString names = NamesFile, limits = LimitsFile;
    RunAside(tr("Reading the limits..."),
             [names, limits] {
                 OnDisk disk;
                 try {
                     std::vector<std::string> bytes;
                     try {
                         disk.NamesRead = UserFile::LoadNames(names, bytes);
                     } catch (const EInOutError&) {
                         disk.NamesRead = false; // the names read so far are shown
                     }
                     for (const std::string& b : bytes) {
                         QString name = FromAnsi(b);
                         if (std::find(disk.Names.begin(), disk.Names.end(), name) == disk.Names.end())
                             disk.Names.push_back(std::move(name));
                     }
                     std::vector<QString> problems;
                     disk.Limits = LimitsFile::ReadForEditing(limits, &problems);
                     disk.Damaged = int(problems.size());
                 } catch (...) {
                     disk.NamesRead = false;
                     disk.Limits.reset();
                 }
                 return disk;
             },
             [this](const OnDisk& disk) { Fill(disk); });
}

void TLimits::FormShow()
{
    CenterOnScreen(this);
    if (Ready && !Working && Focused) Focused->setFocus();
    // The frame may turn out taller than was known before the window was drawn.
    WhenFramed(this, [this] {
        if (PrimaryWorkArea().contains(QRect(FramePos(this), OuterSize(this)))) return;
        FitSize(std::max<int>(1, int(Rows.size())));
        CenterOnScreen(this);
    });
}

void TLimits::Fill(const OnDisk& disk)
{
    const std::vector<UserLimits> none;
    const std::vector<UserLimits>& limits = disk.Limits ? *disk.Limits : none;
    LimitsRead = disk.Limits.has_value();
    NameWidth = kLeastNameWidth;
    for (const QString& name : disk.Names)
        NameWidth = std::max(NameWidth, fontMetrics().horizontalAdvance(name) + 8);
    std::vector<QString> former;
    for (const UserLimits& l : limits)
        if (std::find(disk.Names.begin(), disk.Names.end(), l.User) == disk.Names.end()) former.push_back(l.User);
    for (const QString& name : former)
        NameWidth = std::max(NameWidth, fontMetrics().horizontalAdvance(tr("%1 (former user)").arg(name)) + 8);
    NameWidth = std::min(NameWidth, kMostNameWidth);

    for (const QString& name : disk.Names) AddRow(name, true, LimitsOf(limits, name));
    // Limits of a name taken out of the user names stay, and can be emptied here.
    for (const QString& name : former) AddRow(name, !disk.NamesRead, LimitsOf(limits, name));

    QWidget* previous = nullptr;
    for (const Row& row : Rows)
        for (QLineEdit* field : row.Fields) {
            if (previous) setTabOrder(previous, field);
            previous = field;
        }
    if (previous) setTabOrder(previous, ui.OkButton);
    setTabOrder(ui.OkButton, ui.CancelButton);
    if (!Rows.empty()) {
        ui.MinutesHeading->setBuddy(Rows.front().Fields[MinutesField]);
        ui.FromHeading->setBuddy(Rows.front().Fields[FromField]);
        ui.UntilHeading->setBuddy(Rows.front().Fields[UntilField]);
    }

    QStringList notes;
    if (!disk.NamesRead) notes << tr("The user names could not be read.");
    else if (disk.Names.empty()) notes << tr("There are no user names yet: add them with File > Users.");
    if (disk.NamesRead && !former.empty()) {
        QStringList who(former.begin(), former.end());
        const QString last = who.takeLast();
        notes << (who.isEmpty() ? tr("%1 is no longer among the user names; emptying the row's fields removes the limits.").arg(last)
                                : tr("%1 and %2 are no longer among the user names; emptying a row's fields removes its limits.")
                                      .arg(who.join(", "), last));
    }
    if (!LimitsRead) notes << tr("The limits in %1 could not be read.").arg(LimitsFile);
    else if (disk.Damaged > 0) notes << tr("%n damaged line(s) of limits.csv skipped; Ok leaves them out.", nullptr, disk.Damaged);
    ui.Note->setText(notes.join(' '));
    ui.Note->setVisible(!notes.isEmpty());

    Ready = true;
    ui.OkButton->setEnabled(!Working);
    FitSize(int(Rows.size()));
    if (isVisible()) CenterOnScreen(this);
    // Once the work is over the focus goes here rather than back to where it was.
    Focused = Rows.empty() ? static_cast<QWidget*>(ui.CancelButton) : Rows.front().Fields[MinutesField];
    if (!Rows.empty()) FocusField(Rows.front().Fields[MinutesField]);
}

void TLimits::AddRow(const QString& user, bool listed, const UserLimits* limits)
{
    const int r = int(Rows.size());
    Row row{user, listed, {}};
    auto* name = new QLabel(ui.RowsBox);
    const QString shown = listed ? user : tr("%1 (former user)").arg(user);
    name->setText(fontMetrics().elidedText(shown, Qt::ElideRight, NameWidth));
    name->setTextFormat(Qt::PlainText);
    name->setToolTip(shown);
    name->setFixedWidth(NameWidth);
    name->setObjectName(QString("Name%1").arg(r));
    ui.RowGrid->addWidget(name, r, 0);
    // Shown now rather than once the layout gets round to it, so the focus can go there at once.
    name->show();
    for (int f = 0; f < 3; ++f) {
        auto* field = new QLineEdit(ui.RowsBox);
        field->setObjectName(QString("%1%2").arg(f == MinutesField ? "Minutes" : f == FromField ? "From" : "Until").arg(r));
        field->setFixedWidth(kFieldWidth);
        field->setMaxLength(f == MinutesField ? 4 : 5);
        field->setAccessibleName(tr(kFieldNames[f]).arg(user));
        field->setAccessibleDescription(
            (listed ? QString() : tr("No longer among the user names.") + " ")
            + (f == MinutesField ? tr("From 0 to 1440; empty for no limit.") : tr("A time as HH:MM; empty for no limit.")));
        if (limits) {
            const std::optional<int>& value = f == MinutesField ? limits->MinutesADay : f == FromField ? limits->From : limits->Until;
            if (value) field->setText(f == MinutesField ? QString::number(*value) : LimitsFile::TimeText(*value));
        }
        field->installEventFilter(this);
        ui.RowGrid->addWidget(field, r, f + 1);
        field->show();
        row.Fields[size_t(f)] = field;
    }
    Rows.push_back(std::move(row));
}

// Room for up to ten rows before they scroll, fewer on a screen too low for them.
void TLimits::FitSize(int rows)
{
    QLineEdit probe;
    probe.setFont(font());
    const int fieldHeight = probe.sizeHint().height();
    const int pitch = fieldHeight + ui.RowGrid->verticalSpacing();
    const QMargins inner = ui.RowGrid->contentsMargins();
    const int frame = 2 * ui.Rows->frameWidth();
    const auto heightFor = [&](int n) { return frame + inner.top() + inner.bottom() + n * pitch - ui.RowGrid->verticalSpacing(); };
    const int shown = std::clamp(rows, 1, kRowsShown);
    const int nameWidth = NameWidth > 0 ? NameWidth : kLeastNameWidth;
    const int spacing = ui.RowGrid->horizontalSpacing();
    const int across = frame + inner.left() + inner.right() + nameWidth + 3 * (kFieldWidth + spacing)
                     + (rows > shown ? ui.Rows->verticalScrollBar()->sizeHint().width() : 0);
    ui.HeadingGrid->setColumnMinimumWidth(0, nameWidth);
    for (int c = 1; c <= 3; ++c) ui.HeadingGrid->setColumnMinimumWidth(c, kFieldWidth);
    ui.UserHeading->setFixedWidth(nameWidth);
    for (QLabel* heading : {ui.MinutesHeading, ui.FromHeading, ui.UntilHeading}) heading->setFixedWidth(kFieldWidth);
    ui.Rows->setMinimumWidth(across);
    // Wrapped lines as wide as the rows, so that their height is known before the size is fixed.
    for (QLabel* text : {ui.Caption, ui.Note}) text->setFixedWidth(std::max(across, 300));

    // The layout's own size: adjustSize would keep a window within two thirds of the screen.
    const auto fit = [this] {
        layout()->activate();
        const QSize hint = layout()->totalSizeHint();
        setFixedSize(hint.width(), layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(hint.width()) : hint.height());
    };
    ui.Rows->setFixedHeight(heightFor(shown));
    fit();
    const QRect area = PrimaryWorkArea();
    const int over = area.isEmpty() ? 0 : OuterSize(this).height() - area.height();
    if (over > 0) {
        ui.Rows->setFixedHeight(std::max(heightFor(1), heightFor(shown) - over));
        fit();
    }
}

void TLimits::FocusField(QLineEdit* field)
{
    ui.Rows->ensureWidgetVisible(field);
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
}

// Up and Down go to the same field of the row above or below.
bool TLimits::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return ModalForm::eventFilter(watched, e);
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down) return ModalForm::eventFilter(watched, e);
    for (size_t r = 0; r < Rows.size(); ++r)
        for (size_t f = 0; f < 3; ++f) {
            if (Rows[r].Fields[f] != watched) continue;
            const size_t to = key == Qt::Key_Up ? (r == 0 ? r : r - 1) : std::min(r + 1, Rows.size() - 1);
            if (to != r) FocusField(Rows[to].Fields[f]);
            return true;
        }
    return ModalForm::eventFilter(watched, e);
}

void TLimits::OkButtonClick()
{
    if (!Ready || Working) return;
    // Saving would replace limits that were never shown.
    if (!LimitsRead) {
        MessageBox(this, tr("The limits could not be saved: %1 could not be read.").arg(LimitsFile), tr("File Error"));
        return;
    }
    std::vector<UserLimits> limits;
    for (const Row& row : Rows) {
        UserLimits l;
        int fault = MinutesField;
        if (const QString refusal = ReadRow(row, l, fault); !refusal.isEmpty()) {
            MessageBox(this, tr("%1: %2").arg(row.User, refusal), tr("Limits"));
            FocusField(row.Fields[size_t(fault)]);
            return;
        }
        if (!l.None()) limits.push_back(std::move(l));
    }
    const QString path = LimitsFile;
    RunAside(tr("Saving the limits..."),
             [path, limits] {
                 try {
                     return LimitsFile::Write(path, limits);
                 } catch (...) {
                     return false;
                 }
             },
             [this, limits](bool saved) {
                 if (!saved) {
                     MessageBox(this, tr("The limits could not be saved."), tr("File Error"));
                     return;
                 }
                 // The running cycle goes by them from its next turn on.
                 Kept.SetLimits(limits);
                 if (ServerSession* session = ServerSession::Of(this)) session->Saved(SharedKind::Limits);
                 accept();
             });
}

void TLimits::CancelButtonClick()
{
    reject();
}

void TLimits::reject()
{
    // A save under way is waited for: its limits are either stored and in force, or neither.
    if (!(Working && Ready)) ModalForm::reject();
}

void TLimits::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        Guarded(this, [this] { CancelButtonClick(); });
        return;
    }
    ModalForm::keyPressEvent(e);
}

void TLimits::SetWorking(const QString& status)
{
    const bool working = !status.isEmpty();
    if (working && !Working) Focused = focusWidget();
    Working = working;
    ui.RowsBox->setEnabled(!working);
    ui.OkButton->setEnabled(!working && Ready);
    ui.CancelButton->setEnabled(!working);
    ui.Status->setText(status);
    ui.Status->setAccessibleName(status);
    ui.Status->setVisible(working);
}

// The work runs on a worker thread with its own copies of what it needs; `done` gets its
// result here, on the GUI thread, once the dialog takes input again.
template <class Work, class Done>
void TLimits::RunAside(const QString& status, Work work, Done done)
{
    using T = std::invoke_result_t<Work&>;
    auto* watcher = new QFutureWatcher<T>(this);
    auto busy = std::make_shared<WaitCursor>();
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, busy, done]() mutable {
        watcher->deleteLater();
        busy.reset();
        SetWorking(QString());
        // No result (a worker that never ran) counts as failure.
        const T result = watcher->future().resultCount() > 0 ? watcher->result() : T{};
        const QPointer<TLimits> alive(this);
        Guarded(this, [&] { done(result); });
        if (!alive || !isVisible()) return;
        // Back where it was, unless the answer put it in a field.
        QWidget* now = QApplication::focusWidget();
        const bool placed = qobject_cast<QLineEdit*>(now) && isAncestorOf(now);
        if (Focused && !placed) Focused->setFocus();
        if (ReadAgain) Read();
    });
    SetWorking(status);
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}
