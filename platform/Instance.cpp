#include "platform/Instance.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Binds a new socket to the abstract address "\0name"; -1 with errno set on failure.
int BindMarker(const QString& name)
{
    const QByteArray bytes = name.toUtf8();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (size_t(bytes.size()) + 1 > sizeof(addr.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(addr.sun_path + 1, bytes.constData(), size_t(bytes.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + size_t(bytes.size()));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), len) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}
}

NamedMarker::~NamedMarker()
{
    Close();
}

bool NamedMarker::Exists(const QString& name)
{
    const int fd = BindMarker(name);
    if (fd >= 0) ::close(fd);
    return fd < 0 && errno == EADDRINUSE;
}

bool NamedMarker::Create(const QString& name)
{
    Close();
    fd = BindMarker(name);
    return fd >= 0;
}

void NamedMarker::Close()
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}
