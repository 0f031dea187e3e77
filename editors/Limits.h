#pragma once
#include "app/CycleFiles.h"
#include "platform/Forms.h"
#include "store/Setup.h"
#include "store/UserLimits.h"
#include "ui_Limits.h"

#include <QPointer>
#include <array>
#include <vector>

class QLineEdit;

// "Limits": each user's minutes a day and the hours they may use the computer, a row
// of three fields per user name (in file order), then one for each user who has limits
// but is no longer among the names. The files are read and written on a worker thread;
// Ok stores limits.csv and hands the limits to the running cycle.
class TLimits : public ModalForm {
    Q_OBJECT
public:
    TLimits(QWidget* owner, const Setup& files, CycleFiles& kept);

    void OkButtonClick();
    void CancelButtonClick();
    bool Loaded() const { return Ready; }
    bool Busy() const { return Working; }

    enum Field { MinutesField, FromField, UntilField };
    struct Row {
        QString User;
        bool Listed = true; // among the user names
        std::array<QLineEdit*, 3> Fields{};
    };
    std::vector<Row> Rows;
    Ui::Limits ui;

public slots:
    void reject() override;

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct OnDisk;
    void Read();
    void Fill(const OnDisk& disk);
    void AddRow(const QString& user, bool listed, const UserLimits* limits);
    void FitSize(int rows);
    void SetWorking(const QString& status);
    void FocusField(QLineEdit* field);
    template <class Work, class Done>
    void RunAside(const QString& status, Work work, Done done);

    const QString NamesFile, LimitsFile;
    CycleFiles& Kept;
    bool Ready = false;
    bool Working = false;
    bool ReadAgain = false; // the files changed while work was under way
    bool LimitsRead = true; // the file was read, or there is none
    int NameWidth = 0;
    QPointer<QWidget> Focused; // where the focus was before the work began
};
