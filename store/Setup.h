#pragma once
#include <QString>
#include <cstdint>

struct TSettings {
    int32_t NumericFormat = 1;
    int32_t CurrencyFormat = 1;
    int32_t LastSchedule = 0;
    bool UseSound = true;
    bool HideIt = false;
    bool WarnIt = true; // a desktop notification one minute before a turn ends
    bool LockSession = false; // the login session is locked when a cycle ends with no one allowed on
    bool CoverScreens = false; // a turn's end darkens every monitor and holds the input until the notice is answered
    QString Server;       // a libpq connection string; empty: the local files only
    QString ComputerName; // how this computer is known on the server; empty: its host name
};

// Where one copy of the program keeps its files, and the choices of its
// settings file. The engine is handed one and looks up no folder itself, so
// that many copies can live in one process. Folders never end in "/".
struct Setup {
    QString DataFolder;   // the user names and schedules, and a sound of one's own
    QString ConfigFolder; // the settings file
    QString StateFolder;  // what a run leaves for the next: the cycle, its lock, the record of turns
    TSettings Values;

    // The folders of the program at exePath: its own folder for the data when
    // it is portable, else the XDG folders; settings at their defaults.
    static Setup ForProgram(const QString& exePath);
    // Every file in one folder, as the tests and tools keep them.
    static Setup InFolder(const QString& folder);

    QString UserNamesFile() const { return DataFolder + "/ROTAUSER.DAT"; }
    QString SchedulesFile() const { return DataFolder + "/ROTASCHD.DAT"; }
    QString LimitsFile() const { return DataFolder + "/limits.csv"; }
    QString SettingsFile() const { return ConfigFolder + "/ROTAPASS.INI"; }
    QString CycleStateFile() const { return StateFolder + "/cycle.state"; }
    QString CycleLockFile() const { return StateFolder + "/cycle.lock"; }
    QString TurnLogFile() const { return StateFolder + "/turns.csv"; }
    QString LockOutFile() const { return StateFolder + "/owner.lockout"; }

    // [Misc] of the settings file, read in one parse; a missing or unreadable file gives the defaults.
    void ReadSettings();
    void WriteSettings() const;
    // Server and Computer Name alone, in one replace of the file; false when nothing was written.
    bool WriteServerSettings() const;

    static constexpr int kMaxServerLength = 1000;
    static constexpr int kMaxComputerName = 63;
    static bool ServerFits(const QString& conninfo);  // empty included
    static bool ComputerNameFits(const QString& name); // 1 to 63 characters
    QString ComputerName() const;                     // the one set, else the host name
    static QString HostName();
};
