#pragma once
#include <QObject>
#include <optional>

class QInputEvent;
class QWidget;

// When a window first came on screen, in the clock that stamps its input: the
// X server's time on X11 (a property change on the window fetches it), the
// monotonic clock elsewhere. Input is then judged by when it was made, not by
// when a busy program gets round to it.
class FirstExposure : public QObject {
public:
    explicit FirstExposure(QWidget* window);
    ~FirstExposure() override;

    // Milliseconds from the first exposure to the event, or to now for events
    // without a usable time of their own; empty while the window has not been exposed.
    std::optional<qint64> Since(const QInputEvent* e) const;
    std::optional<qint64> SinceNow() const;
    // Tests set the moment of exposure on the monotonic clock, and on the
    // server's clock when given.
    void SetExposedMsAgo(qint64 ms);
    void SetExposedMsAgo(qint64 ms, uint32_t serverTime);
    // A key for the window cannot have been made this long before it came on
    // screen; a time older than that is not the server's (see Since).
    static constexpr qint64 StaleMs = 10000;
    static qint64 MonotonicMs();
    // The moment of exposure is known in the clock that input is judged by.
    bool Stamped() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    class ServerTimeFilter;
    QWidget* window;
    std::optional<qint64> exposedMono;
    std::optional<uint32_t> exposedServer;
    std::optional<uint32_t> forcedServer;
    ServerTimeFilter* filter = nullptr;
    bool forcedMono = false;
};
