#include "store/Csv.h"

#include <QStringDecoder>
#include <algorithm>
#include <utility>

namespace Csv {

QByteArray Field(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') || bytes.contains('\n'))
        bytes = '"' + bytes.replace("\"", "\"\"") + '"';
    return bytes;
}

Ends LineEnds(QByteArrayView text)
{
    const qsizetype cr = text.indexOf('\r'), lf = text.indexOf('\n');
    return cr >= 0 && (lf < 0 || lf > cr + 1) && cr + 1 < text.size() ? Ends::Cr : Ends::Lf;
}

QByteArray LineBreak(Ends ends)
{
    return ends == Ends::Cr ? "\r" : "\r\n";
}

qsizetype NextLine(QByteArrayView text, qsizetype pos, Ends ends)
{
    for (; pos < text.size(); ++pos) {
        if (text[pos] == '\n') return pos + 1;
        if (text[pos] == '\r' && ends == Ends::Cr) return pos + 1 < text.size() && text[pos + 1] == '\n' ? pos + 2 : pos + 1;
    }
    return -1;
}

Parsed ParseRecord(QByteArrayView text, qsizetype pos, std::vector<QByteArrayView>& fields, QByteArray& unquoted,
                   qsizetype& next, Ends ends, Bounds bounds, bool endIsBreak)
{
    fields.clear();
    unquoted.clear();
    // Quoted fields are copied out of their quotes; offsets into unquoted stand for them until the end.
    std::vector<std::pair<qsizetype, qsizetype>> copies;
    std::vector<int> copied; // which fields are in unquoted
    const qsizetype n = text.size(), start = pos;
    while (true) {
        if (pos - start > bounds.RecordBytes || fields.size() > bounds.Fields) return Parsed::Malformed;
        if (pos < n && text[pos] == '"') {
            const qsizetype from = unquoted.size();
            ++pos;
            // Looked for no further than a record may reach, so that a stray quote costs only its line.
            const QByteArrayView reach = text.first(std::min(n, start + bounds.RecordBytes + 1));
            while (true) {
                const qsizetype quote = reach.indexOf('"', pos);
                if (quote < 0) return reach.size() < n ? Parsed::Malformed : Parsed::Unterminated;
                unquoted.append(text.sliced(pos, quote - pos));
                if (quote + 1 < n && text[quote + 1] == '"') {
                    unquoted.append('"');
                    pos = quote + 2;
                    continue;
                }
                pos = quote + 1;
                break;
            }
            copies.emplace_back(from, unquoted.size() - from);
            copied.push_back(int(fields.size()));
            fields.emplace_back();
        } else {
            const qsizetype from = pos;
            while (pos < n && text[pos] != ',' && text[pos] != '\r' && text[pos] != '\n') {
                if (text[pos] == '"' || pos - start > bounds.RecordBytes) return Parsed::Malformed;
                ++pos;
            }
            fields.push_back(text.sliced(from, pos - from));
        }
        const char c = pos < n ? text[pos] : '\n';
        if (pos >= n && !endIsBreak) return Parsed::Unterminated;
        if (c == ',') {
            ++pos;
            continue;
        }
        if (c == '\r') {
            if (pos + 1 < n && text[pos + 1] == '\n') ++pos;
            else if (ends == Ends::Lf && pos + 1 >= n && !endIsBreak) return Parsed::Unterminated;
            else if (ends == Ends::Lf && pos + 1 < n) return Parsed::Malformed;
        } else if (c != '\n') {
            return Parsed::Malformed; // text after a closing quote
        }
        next = std::min(pos + 1, n);
        for (size_t i = 0; i < copied.size(); ++i)
            fields[size_t(copied[i])] = QByteArrayView(unquoted).sliced(copies[i].first, copies[i].second);
        return Parsed::Complete;
    }
}

bool Text(QByteArrayView bytes, QString& text, qsizetype maxBytes)
{
    if (bytes.size() > maxBytes) return false;
    // A byte order mark at a field's start is part of the text, not a mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text = utf8.decode(bytes);
    return !utf8.hasError();
}

}
