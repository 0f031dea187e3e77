// The user names file: whatever the bytes, the names read are saved and read
// back unchanged.
#include "FuzzTarget.h"
#include "store/Common.h"
#include "store/Setup.h"
#include "store/UserFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

namespace {
// Removes the folder when it is destroyed at process exit; this target starts no Qt application,
// so no exit handler does it.
std::unique_ptr<QTemporaryDir> data;
QString path;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    data = ScratchFolder();
    path = Setup::InFolder(data->path()).UserNamesFile();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(bytes), qint64(size)) == qint64(size));
    }
    std::vector<std::string> names;
    // Loading must succeed on any bytes, an empty file included; odd content may only change which
    // names come out.
    FUZZ_CHECK(UserFile::LoadNames(path, names));
    for (const std::string& name : names) {
        FUZZ_CHECK(!name.empty() && name.size() <= 255);
        FUZZ_CHECK(name.find('\r') == std::string::npos && name.find('\x1A') == std::string::npos);
        FUZZ_CHECK(!TrimBlanks(name).empty());
    }
    FUZZ_CHECK(UserFile::SaveNames(path, names) == 0);
    std::vector<std::string> again;
    FUZZ_CHECK(UserFile::LoadNames(path, again));
    // Vector equality also compares order and count, so a name that is lost, moved or doubled on
    // the way through the file fails here.
    FUZZ_CHECK(again == names);
    return 0;
}
