// Linked into every test: the process and the programs it starts get data, state and
// settings folders of their own, so that no test touches the files of the account
// that runs it, nor any data beside the programs in the build folder.
#include <QDir>
#include <QTemporaryDir>

namespace {
struct PrivateFolders {
    QTemporaryDir home;
    PrivateFolders()
    {
        for (const char* name : {"XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME"}) {
            const QString dir = home.path() + "/" + name;
            QDir().mkpath(dir);
            qputenv(name, QFile::encodeName(dir));
        }
    }
};
const PrivateFolders folders;
}
