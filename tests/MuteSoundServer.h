#pragma once
// A sound server's socket that takes connections and never says a word, as a hung server does.
#include <QByteArray>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class MuteSoundServer {
public:
    // Listens at `path`; Listening() says whether it does.
    explicit MuteSoundServer(const QByteArray& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) return;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd_ >= 0 && (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd_, 8) != 0)) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~MuteSoundServer()
    {
        if (fd_ >= 0) close(fd_);
    }
    MuteSoundServer(const MuteSoundServer&) = delete;
    MuteSoundServer& operator=(const MuteSoundServer&) = delete;
    bool Listening() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
