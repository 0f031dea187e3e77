#pragma once
#include <QtGlobal>

class QIODevice;

// Fixed-size records on an open device. Every failure throws EInOutError:
// a short read is 100, a write that cannot store the whole record is 101.
class RecordFile {
public:
    RecordFile(QIODevice& device, qint64 recordSize);

    qint64 Size() const; // whole records
    void Seek(qint64 recNo);
    void Read(void* records, qint64 count = 1);
    void Write(const void* records, qint64 count = 1);

private:
    QIODevice& dev;
    qint64 recSize;
};
