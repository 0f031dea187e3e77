// Loaded on the first sound only, so that Qt Multimedia costs nothing at start-up.
#include <QEventLoop>
#include <QSoundEffect>
#include <QString>
#include <QTimer>
#include <QUrl>

extern "C" Q_DECL_EXPORT void RotapassPlayWave(const char* utf8Path, qint64 boundMs)
{
    try {
        QSoundEffect effect;
        QEventLoop loop;
        QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect.status() == QSoundEffect::Ready) effect.play();
            if (effect.status() == QSoundEffect::Error) loop.quit();
        });
        QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (!effect.isPlaying()) loop.quit();
        });
        QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
        effect.setSource(QUrl::fromLocalFile(QString::fromUtf8(utf8Path)));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } catch (...) {
        // A sound that cannot be played is no sound.
    }
}
