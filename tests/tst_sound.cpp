// The sound of a turn's end: ordinary and hostile wave files played through a private sound
// server (each in a child, sound_probe), a server that is missing or never answers.
#include "WaveFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

enum class Server { Private, Missing, Silent };
enum class Expect { Plays, Chime, NoWait };
Q_DECLARE_METATYPE(Server)
Q_DECLARE_METATYPE(Expect)

namespace {
constexpr int kChimeMs = 650;

WaveSpec Spec(quint32 rate, quint16 bits, qint64 frames, quint16 tag = 1)
{
    WaveSpec spec;
    spec.rate = rate;
    spec.bits = bits;
    spec.frames = frames;
    spec.tag = tag;
    return spec;
}
}

class TestSound : public QObject {
    Q_OBJECT
    QTemporaryDir home;
    QProcess daemon;
    int silentSocket = -1;

    QString ServerAddress(Server server) const
    {
        switch (server) {
        case Server::Private: return "unix:" + home.path() + "/pulse.sock";
        case Server::Missing: return "unix:" + home.path() + "/nothing-here";
        case Server::Silent: return "unix:" + home.path() + "/silent.sock";
        }
        return {};
    }

    // Plays the file in a child: its stderr, the call's length and how much memory it took.
    bool Probe(const QString& wave, Server server, QString& err, qint64& ms, qint64& grewMiB)
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", ServerAddress(server));
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
        env.remove("DISPLAY");
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationDirPath() + "/sound_probe", {wave});
        const bool ended = probe.waitForFinished(40'000);
        if (!ended) probe.kill(), probe.waitForFinished();
        err = QString::fromLocal8Bit(probe.readAllStandardError());
        const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
        if (!ended || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            qWarning("probe %s: exit %d (%s), stderr: %s", ended ? "ended" : "hung", probe.exitCode(),
                     probe.exitStatus() == QProcess::CrashExit ? "crashed" : "normal", qPrintable(err));
            return false;
        }
        ms = out.section("ms=", 1).section(' ', 0, 0).toLongLong();
        grewMiB = out.section("grew_mb=", 1).trimmed().toLongLong();
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(home.path() + "/run"));
        // Accepts connections and never answers.
        silentSocket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = ServerAddress(Server::Silent).mid(5).toLocal8Bit();
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        memcpy(address.sun_path, path.constData(), path.size());
        QVERIFY(bind(silentSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        QVERIFY(listen(silentSocket, 8) == 0);

        const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
        if (pulseaudio.isEmpty()) return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
        daemon.setProcessEnvironment(env);
        daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon.start(pulseaudio, {"--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n", "--disallow-exit",
                                  "--load=module-null-sink sink_name=tests rate=48000",
                                  "--load=module-native-protocol-unix socket=" + ServerAddress(Server::Private).mid(5)
                                      + " auth-anonymous=1"});
        QVERIFY(daemon.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ServerAddress(Server::Private).mid(5)).exists(), 10'000);
    }
    void cleanupTestCase()
    {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            if (!daemon.waitForFinished(5000)) daemon.kill(), daemon.waitForFinished();
        }
        if (silentSocket >= 0) close(silentSocket);
    }

    void play_data()
    {
        QTest::addColumn<QByteArray>("wave");
        QTest::addColumn<qint64>("sparseBytes");  // zeros after the data chunk's header, without a disk to hold them
        QTest::addColumn<Server>("server");
        QTest::addColumn<Expect>("expect");
        QTest::addColumn<int>("soundMs");
        const auto row = [](const char* name, const QByteArray& wave, Server server, Expect expect, int soundMs) {
            QTest::newRow(name) << wave << qint64(0) << server << expect << soundMs;
        };
        row("16-bit", MakeWave(Spec(44100, 16, 22050)), Server::Private, Expect::Plays, 500);
        row("8-bit", MakeWave(Spec(22050, 8, 11025)), Server::Private, Expect::Plays, 500);
        row("24-bit", MakeWave(Spec(48000, 24, 24000)), Server::Private, Expect::Plays, 500);
        row("32-bit", MakeWave(Spec(48000, 32, 24000)), Server::Private, Expect::Plays, 500);
        row("float", MakeWave(Spec(48000, 32, 24000, 3)), Server::Private, Expect::Plays, 500);
        WaveSpec extensible = Spec(48000, 24, 24000, 0xFFFE);
        extensible.channels = 2;
        row("extensible, 24-bit stereo", MakeWave(extensible), Server::Private, Expect::Plays, 500);
        extensible.bits = 32;
        extensible.floatInside = true;
        row("extensible, float stereo", MakeWave(extensible), Server::Private, Expect::Plays, 500);
        // 44 bytes of header and 20 of sound, as a damaged or hand-made file may be.
        row("1 Hz, 64 bytes", MakeWave(Spec(1, 16, 10)), Server::Private, Expect::Chime, kChimeMs);
        row("10 Hz, 64 bytes", MakeWave(Spec(10, 16, 10)), Server::Private, Expect::Chime, kChimeMs);
        row("7999 Hz", MakeWave(Spec(7999, 16, 4000)), Server::Private, Expect::Chime, kChimeMs);
        row("192001 Hz", MakeWave(Spec(192001, 16, 96000)), Server::Private, Expect::Chime, kChimeMs);
        WaveSpec hugeFmt = Spec(44100, 16, 22050);
        hugeFmt.fmtSize = 0x7FFFFFF0;
        row("fmt chunk claims 2 GiB", MakeWave(hugeFmt), Server::Private, Expect::Chime, kChimeMs);
        WaveSpec cut = Spec(44100, 16, 44100);
        cut.keep = 44 + 2 * 11025;
        row("cut short after 250 ms of 1 s", MakeWave(cut), Server::Private, Expect::Plays, 250);
        cut.keep = 30;
        row("cut short inside the header", MakeWave(cut), Server::Private, Expect::Chime, kChimeMs);
        row("not a wave file", QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 20), Server::Private, Expect::Chime, kChimeMs);
        // Half an hour of stereo: only the first 10 s are played, and it is never read whole.
        WaveSpec big = Spec(44100, 16, 0);
        big.channels = 2;
        QTest::newRow("256 MiB, 25 minutes") << WaveHeader(big, 256 << 20) << qint64(256 << 20) << Server::Private
                                             << Expect::Plays << 10'000;
        row("no sound server", MakeWave(Spec(8000, 8, 24000)), Server::Missing, Expect::NoWait, 3000);
        // 10 s of sound, on a server that takes the connection and never says a word.
        row("sound server that never answers", MakeWave(Spec(8000, 8, 80000)), Server::Silent, Expect::NoWait, 10'000);
    }
    void play()
    {
        QFETCH(QByteArray, wave);
        QFETCH(qint64, sparseBytes);
        QFETCH(Server, server);
        QFETCH(Expect, expect);
        QFETCH(int, soundMs);
        if (server == Server::Private && daemon.state() != QProcess::Running) QSKIP("pulseaudio is not installed");
        QTemporaryDir data;
        QFile file(data.path() + "/TIMEUP.WAV");
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(wave), wave.size());
        if (sparseBytes) QVERIFY(file.resize(file.size() + sparseBytes));
        file.close();

        QString err;
        qint64 ms = -1, grewMiB = -1;
        QVERIFY(Probe(file.fileName(), server, err, ms, grewMiB));
        const QStringList lines = err.split('\n', Qt::SkipEmptyParts);
        QVERIFY2(grewMiB < 64, qPrintable(QString::number(grewMiB) + " MiB"));
        const QString said = QString("took %1 ms for %2 ms of sound; stderr: %3").arg(ms).arg(soundMs).arg(err);
        switch (expect) {
        case Expect::Plays:
            QVERIFY2(lines.isEmpty(), qPrintable(said));
            // The call returns when the sound has been heard to its end, and soon after.
            QVERIFY2(ms >= soundMs - 50 && ms < soundMs + 1500, qPrintable(said));
            break;
        case Expect::Chime:
            QVERIFY2(lines.size() == 1 && lines[0].contains(file.fileName()) && lines[0].contains("chime"), qPrintable(said));
            QVERIFY2(ms >= kChimeMs - 50 && ms < kChimeMs + 1500, qPrintable(said));
            break;
        case Expect::NoWait:
            QVERIFY2(lines.isEmpty(), qPrintable(said));
            // Nothing to wait for without a server; a server that never answers is given two seconds.
            QVERIFY2(ms < (server == Server::Missing ? 500 : 3000), qPrintable(said));
            break;
        }
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
