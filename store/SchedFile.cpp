/*
 * Reads and changes a file of fixed 2905-byte records, counted from 0. The two loading functions
 * read it directly; SaveList and DeleteARec copy its records around the changed one into a
 * QSaveFile, which Commit then puts in its place. An exception on the way destroys the QSaveFile
 * uncommitted, so the old file stays as it was.
 */
#include "store/SchedFile.h"

#include "platform/IoError.h"
#include "platform/KeepOwnership.h"
#include "platform/RecordFile.h"
#include "store/Common.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>

namespace {
constexpr qint64 kRecSize = sizeof(TSchedRec);

// Copies the records from "from" up to but not including "to": 600 of them go as 256, 256 and 88.
// dst is only appended to, so the order of the calls sets the new record numbers. An empty range
// does nothing.
void CopyRecords(RecordFile& src, RecordFile& dst, qint64 from, qint64 to)
{
    constexpr qint64 kBatch = 256;
    std::vector<TSchedRec> batch(size_t(std::min(kBatch, std::max<qint64>(to - from, 0))));
    if (from < to) src.Seek(from);
    for (qint64 i = from; i < to; i += kBatch) {
        const qint64 n = std::min(kBatch, to - i);
        src.Read(batch.data(), n);
        dst.Write(batch.data(), n);
    }
}

// The new file replaces the old one in one step: a failure or a crash before
// this point leaves the old file whole.
void Commit(QSaveFile& out)
{
    // Cleared so that an errno left by an earlier call is not taken for the reason of this
    // failure.
    errno = 0;
    if (!out.commit()) throw EInOutError(errno ? IoErrorCode(errno) : 101);
}
}

namespace SchedFile {

void LoadList(const QString& path, std::vector<std::string>& names)
{
    QFile file;
    if (!OpenOwnFile(file, path, QIODevice::ReadOnly)) return;
    RecordFile in(file, kRecSize);
    TSchedRec rec;
    while (!file.atEnd()) {
        in.Read(&rec);
        names.push_back(rec.SchedName.Str());
    }
}

void LoadARec(const QString& path, int recNo, TSchedRec& rec)
{
    QFile file;
    if (!OpenOwnFile(file, path, QIODevice::ReadOnly)) return;
    RecordFile in(file, kRecSize);
    TSchedRec read;
    in.Seek(recNo);
    in.Read(&read);
    rec = read;
}

bool SaveList(const QString& path, const TSchedRec& rec, int recNo, QString* failed)
{
    const QString failure = recNo == -1 ? QCoreApplication::translate("SchedFile", "Unable to add schedule.")
                                         : QCoreApplication::translate("SchedFile", "Unable to update schedule.");
    QFile old;
    QString target;
    const bool exists = OpenOwnFile(old, path, QIODevice::ReadWrite, &target);
    // Only a file that is not there is created anew: one that cannot be read is never replaced.
    const bool unreadable = !exists && errno != ENOENT;
    RecordFile src(old, kRecSize);
    const qint64 count = exists ? src.Size() : 0;
    // A recNo equal to count is refused as well: only -1 appends.
    if (unreadable || (recNo != -1 && (!exists || recNo < 0 || recNo >= count))) {
        if (failed) *failed = failure;
        return false;
    }
    QSaveFile out;
    if (!OpenReplacement(out, target, exists ? old.handle() : -1)) {
        if (failed) *failed = failure;
        return false;
    }
    RecordFile dst(out, kRecSize);
    if (recNo == -1) {
        // A short tail left by damage is dropped: the new record takes its place.
        CopyRecords(src, dst, 0, count);
        dst.Write(&rec);
    } else {
        CopyRecords(src, dst, 0, recNo);
        dst.Write(&rec);
        CopyRecords(src, dst, recNo + 1, count);
        // Overwriting keeps a short tail: with 3 records and 10 stray bytes, count is 3 and the 10
        // bytes from 8715 on are copied.
        old.seek(count * kRecSize);
        const QByteArray tail = old.readAll();
        if (out.write(tail) != tail.size()) throw EInOutError(101);
    }
    Commit(out);
    return true;
}

bool DeleteARec(const QString& path, int recNo)
{
    QFile old;
    QString target;
    if (!OpenOwnFile(old, path, QIODevice::ReadWrite, &target)) return false;
    RecordFile src(old, kRecSize);
    const qint64 count = src.Size();
    if (recNo < 0 || recNo >= count) return false;
    QSaveFile out;
    errno = 0;
    if (!OpenReplacement(out, target, old.handle())) throw EInOutError(errno ? IoErrorCode(errno) : 5);
    RecordFile dst(out, kRecSize);
    CopyRecords(src, dst, 0, recNo);
    // The records after recNo move down by one, so higher numbers a caller holds are stale
    // afterwards.
    CopyRecords(src, dst, recNo + 1, count);
    Commit(out);
    return true;
}

}
