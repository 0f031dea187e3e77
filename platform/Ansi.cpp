#include "platform/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* kCodePage = "windows-1252";
constexpr auto kFlags = QStringConverter::Flag::Stateless;

// Opening a converter is costly next to converting one short name; one for each thread, as converters are not shared.
QStringDecoder& Decoder()
{
    thread_local QStringDecoder decoder(kCodePage, kFlags);
    return decoder;
}
}

QString FromAnsi(std::string_view bytes)
{
    return Decoder()(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

std::string ToAnsi(const QString& text)
{
    QStringEncoder encode(kCodePage, kFlags);
    const QByteArray bytes = encode(text);
    return bytes.toStdString();
}

bool IsAnsi(const QString& text)
{
    QStringEncoder encode(kCodePage, kFlags);
    const QByteArray bytes = encode(text);
    return !encode.hasError();
}
