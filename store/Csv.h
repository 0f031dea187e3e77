#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// The CSV of the program's text files (RFC 4180, UTF-8), read without trusting
// a byte of it: a record or a field longer than its bound is damaged.
namespace Csv {

// A field as written: quoted when it holds a comma, a quote or a line break.
QByteArray Field(const QString& text);

// How a file's lines end: LF or CR LF, with a CR alone only inside quotes;
// or, in a file whose first line ends in a CR alone, any of CR, LF or CR LF.
enum class Ends { Lf, Cr };
Ends LineEnds(QByteArrayView text);
QByteArray LineBreak(Ends ends);
// Where the line after pos begins; -1 when no line break follows.
qsizetype NextLine(QByteArrayView text, qsizetype pos, Ends ends);

struct Bounds {
    qsizetype RecordBytes; // longer records are damaged
    size_t Fields;         // so are records with more fields
};

enum class Parsed { Complete, Unterminated, Malformed };
// One record from pos: its fields, and where the next one begins. Quoted
// fields point into unquoted. With endIsBreak the end of the text ends the
// record as a line break would.
Parsed ParseRecord(QByteArrayView text, qsizetype pos, std::vector<QByteArrayView>& fields, QByteArray& unquoted,
                   qsizetype& next, Ends ends, Bounds bounds, bool endIsBreak = false);

// A field's UTF-8 text, no longer than maxBytes; false when it is not UTF-8.
bool Text(QByteArrayView bytes, QString& text, qsizetype maxBytes);

}
