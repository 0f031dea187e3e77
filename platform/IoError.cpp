/*
 * Turns errno values into a small set of error codes, and codes into translated messages.
 * EInOutError takes such a code, not an errno, and fixes its text in the language loaded when it
 * is made.
 */
#include "platform/IoError.h"

#include <QCoreApplication>
#include <cerrno>

QString IoErrorText(int code)
{
    switch (code) {
    case 2: return QCoreApplication::translate("IoError", "File not found");
    case 3: return QCoreApplication::translate("IoError", "Invalid filename");
    case 4: return QCoreApplication::translate("IoError", "Too many open files");
    case 5: return QCoreApplication::translate("IoError", "File access denied");
    case 100: return QCoreApplication::translate("IoError", "Read beyond end of file");
    case 101: return QCoreApplication::translate("IoError", "Disk full");
    case 106: return QCoreApplication::translate("IoError", "Invalid numeric input");
    default: return QCoreApplication::translate("IoError", "I/O error %1").arg(code);
    }
}

int IoErrorCode(int errnum)
{
    switch (errnum) {
    case ENOENT: return 2;
    case ENOTDIR: case ENAMETOOLONG: case EINVAL: return 3;
    case EMFILE: case ENFILE: return 4;
    case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: return 5;
    case ENOSPC: case EFBIG: case EDQUOT: return 101;
    // Adding 1000 keeps unmapped errors apart from the codes above: EIO, 5 on Linux, becomes 1005
    // and not "File access denied".
    default: return 1000 + errnum;
    }
}

EInOutError::EInOutError(int code)
    : std::runtime_error(IoErrorText(code).toStdString()), ErrorCode(code)
{
}
