/*
 * Turns record numbers into byte offsets on a QIODevice and reports failures as EInOutError. Seek,
 * Read and Write clear errno first, so that a value left by an earlier call is not taken for the
 * cause.
 */
#include "platform/RecordFile.h"

#include "platform/IoError.h"

#include <QIODevice>
#include <cerrno>

namespace {
constexpr int kNegativeSeek = 131;
constexpr int kReadBeyondEnd = 100;
constexpr int kDiskFull = 101;

int LastErrorOr(int fallback)
{
    return errno ? IoErrorCode(errno) : fallback;
}
}

RecordFile::RecordFile(QIODevice& device, qint64 recordSize) : dev(device), recSize(recordSize) {}

qint64 RecordFile::Size() const
{
    // Division drops an incomplete last record: 25 bytes of 10-byte records count as 2.
    return dev.size() / recSize;
}

void RecordFile::Seek(qint64 recNo)
{
    if (recNo < 0) throw EInOutError(kNegativeSeek);
    errno = 0;
    if (!dev.seek(recNo * recSize)) throw EInOutError(LastErrorOr(kNegativeSeek));
}

void RecordFile::Read(void* records, qint64 count)
{
    errno = 0;
    const qint64 n = dev.read(static_cast<char*>(records), count * recSize);
    if (n < 0) throw EInOutError(LastErrorOr(kReadBeyondEnd));
    // The bytes that did arrive are already in the caller's buffer when this throws.
    if (n != count * recSize) throw EInOutError(kReadBeyondEnd);
}

void RecordFile::Write(const void* records, qint64 count)
{
    errno = 0;
    const qint64 n = dev.write(static_cast<const char*>(records), count * recSize);
    if (n < 0) throw EInOutError(LastErrorOr(kDiskFull));
    if (n != count * recSize) throw EInOutError(kDiskFull);
}
