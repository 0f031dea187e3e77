#pragma once
#include <QDBusContext>
#include <QObject>
#include <QString>

class TMainWin;

// The running copy on the session bus, under the program's application id:
// its turn cycle to read, and the owner's commands for scripts, each refused
// while an owner password is set. Nothing here opens a window or waits.
class CycleBus : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.example.Rotapass97.Cycle")
    Q_PROPERTY(QString State READ State)
    Q_PROPERTY(QString StatusLine READ StatusLine)
    Q_PROPERTY(QString Schedule READ Schedule)
    Q_PROPERTY(QString User READ User)
    Q_PROPERTY(qlonglong SecondsLeft READ SecondsLeft)
    Q_PROPERTY(int Turn READ Turn)
    Q_PROPERTY(int Turns READ Turns)
    Q_PROPERTY(int Round READ Round)
    Q_PROPERTY(int Rounds READ Rounds)
    Q_PROPERTY(bool Paused READ Paused)
public:
    inline static const char* const kService = "com.example.Rotapass97";
    inline static const char* const kPath = "/com/example/Rotapass97";
    inline static const char* const kInterface = "com.example.Rotapass97.Cycle";

    explicit CycleBus(TMainWin* window);
    // Takes the name on the session bus; false, with a line on stderr, where there is none.
    bool Register();

    QString State() const; // "stopped", "running", "paused" or "notice"
    QString StatusLine() const;
    QString Schedule() const;
    QString User() const;
    qlonglong SecondsLeft() const;
    int Turn() const;
    int Turns() const;
    int Round() const;
    int Rounds() const; // 0: repeated until the program is closed
    bool Paused() const;

public slots:
    void Pause();
    void Continue();
    void NextTurn();
    void AddMinutes(int minutes); // 1 to 60
    void Stop();
    void Activate(const QString& schedule);

private:
    template <class F>
    void Answer(F&& command) noexcept;
    bool Refused(); // an error reply has been sent
    bool NoTurn();
    void TellChanges();
    TMainWin* Window;
    QVariantMap Told; // the properties as last told
};
