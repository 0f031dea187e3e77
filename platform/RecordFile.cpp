#include "platform/RecordFile.h"

#include "platform/ErrorReport.h"

#include <QIODevice>
#include <cerrno>

namespace {
constexpr int kNegativeSeek = 131;
constexpr int kReadBeyondEnd = 100;
constexpr int kDiskFull = 101;

int LastErrorOr(int fallback)
{
    const int code = errno ? IoErrorCode(errno) : fallback;
    return code;
}
}

RecordFile::RecordFile(QIODevice& device, qint64 recordSize) : dev(device), recSize(recordSize) {}

qint64 RecordFile::Size() const
{
    return dev.size() / recSize;
}

void RecordFile::Seek(qint64 recNo)
{
    if (recNo < 0) throw EInOutError(kNegativeSeek);
    errno = 0;
    if (!dev.seek(recNo * recSize)) throw EInOutError(LastErrorOr(kNegativeSeek));
}

void RecordFile::Read(void* record)
{
    errno = 0;
    const qint64 n = dev.read(static_cast<char*>(record), recSize);
    if (n < 0) throw EInOutError(LastErrorOr(kReadBeyondEnd));
    if (n != recSize) throw EInOutError(kReadBeyondEnd);
}

void RecordFile::Write(const void* record)
{
    errno = 0;
    const qint64 n = dev.write(static_cast<const char*>(record), recSize);
    if (n < 0) throw EInOutError(LastErrorOr(kDiskFull));
    if (n != recSize) throw EInOutError(kDiskFull);
}
