#pragma once
// Helpers shared by the tests that drive real dialogs.
#include "Schedules.h"
#include "store/Common.h"
#include "store/SchedFile.h"
#include "store/Setup.h"

#include <QApplication>
#include <QDirIterator>
#include <QListWidget>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a dialog modally with act inside its loop; closes it afterwards if act
// left it open, also when a check in act failed.
template <class Dialog>
void RunModal(Dialog& dialog, const std::function<void()>& act)
{
    QTimer::singleShot(0, &dialog, [&] {
        const auto finish = qScopeGuard([&] {
            if (dialog.isVisible()) dialog.close();
        });
        act();
    });
    dialog.exec();
}

// Acts on the next modal dialog of the given class, from inside its loop.
template <class Dialog>
void OnNextModal(const std::function<void(Dialog*)>& act)
{
    QTimer::singleShot(0, [act] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto finish = qScopeGuard([&] {
            if (dialog->isVisible()) dialog->close();
        });
        act(dialog);
    });
}

inline QStringList Texts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}

// The schedule names in the schedule file, in file order.
inline QStringList StoredNames(const QString& path)
{
    std::vector<std::string> names;
    SchedFile::LoadList(path, names);
    QStringList list;
    for (const auto& n : names) list << QString::fromStdString(n);
    return list;
}

// Limits the size of any file this process writes, as a full disk would.
// Tests that use it ignore SIGXFSZ.
struct FileSizeLimit {
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit lim = old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

// Runs act in a child process as an ordinary user, whose exit code it returns.
// Under root the child runs as nobody, and folder with its files is handed to
// nobody first, so that file modes take effect as for anyone else.
inline int AsOrdinaryUser(const QString& folder, const std::function<int()>& act)
{
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        if (chown(QFile::encodeName(folder).constData(), kNobody, kNobody) != 0) return -1;
        for (QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); it.hasNext();)
            if (lchown(QFile::encodeName(it.next()).constData(), kNobody, kNobody) != 0) return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(98);
        _exit(act());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What the code under test writes on stderr while it lives.
class CapturedStderr {
public:
    CapturedStderr() : file(std::tmpfile())
    {
        std::fflush(stderr);
        saved = ::dup(2);
        ::dup2(fileno(file), 2);
    }
    ~CapturedStderr()
    {
        if (saved >= 0) Text();
    }
    QByteArray Text()
    {
        if (saved < 0) return text;
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);
        saved = -1;
        std::rewind(file);
        char buffer[512];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, qsizetype(n));
        std::fclose(file);
        return text;
    }

private:
    std::FILE* file;
    int saved;
    QByteArray text;
};
