// The sound of a turn's end: ordinary and hostile wave files decoded (no server needed) and
// played through a private sound server (each in a child, sound_probe), and a server that is
// missing or never answers.
#include "MuteSoundServer.h"
#include "WaveFixture.h"
#include "platform/WaveReader.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>
#include <sys/prctl.h>
#include <sys/stat.h>

// Picks what PULSE_SERVER points at in the child: the PulseAudio daemon started by initTestCase(),
// a socket path that nothing creates, or the MuteSoundServer. Only Private rows depend on
// PulseAudio being installed; play() skips them otherwise.
enum class Server { Private, Missing, Mute };
// How play() judges a run. Plays wants an empty stderr and a duration near the row's soundMs;
// Chime wants exactly one stderr line naming the file, and the chime's duration instead; NoWait
// wants an empty stderr and an early return.
enum class Expect { Plays, Chime, NoWait };
// QTest::addColumn and QFETCH carry values through QVariant, so an enum used as a column type has
// to be declared as a metatype first.
Q_DECLARE_METATYPE(Server)
Q_DECLARE_METATYPE(Expect)
Q_DECLARE_METATYPE(WaveReader::Samples)

namespace {
// Expected length of the chime played in place of a refused file. With the margins in play(), a
// chime row passes from 600 ms up to just under 2150 ms.
constexpr int kChimeMs = 650;

// Frames count one sample per channel, so 800 frames at 8000 Hz last 100 ms whatever the channel
// count. Tag 1 is integer PCM, 3 is IEEE float and 0xFFFE is the extensible format, whose real
// sample type sits further inside the fmt chunk. The other fields keep WaveSpec's defaults until a
// row changes them.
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
    // Declared after the temporary folder and so destroyed before it: the daemon's log, socket and
    // home all lie in that folder.
    QProcess daemon;
    std::unique_ptr<MuteSoundServer> mute;

    // Every address starts with the five characters "unix:", which PULSE_SERVER takes as they are.
    // Callers that need the bare socket path cut them off with mid(5), so a different prefix
    // length would break those calls.
    QString ServerAddress(Server server) const
    {
        switch (server) {
        case Server::Private: return "unix:" + home.path() + "/pulse.sock";
        case Server::Missing: return "unix:" + home.path() + "/nothing-here";
        case Server::Mute: return "unix:" + home.path() + "/mute.sock";
        }
        // Reached only by a value outside the enumerators. With no default label in the switch,
        // the compiler can warn when a new enumerator has no address.
        return {};
    }

    // Plays the file in a child: its stderr, the call's length and how much memory it took.
    bool Probe(const QString& wave, Server server, QString& err, qint64& ms, qint64& grewMiB)
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", ServerAddress(server));
        // A home, config and runtime folder of its own keeps the user's PulseAudio settings and
        // running daemon from affecting the result.
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
        // PulseAudio clients can also pick up server settings from the X display, so the child is
        // not given one.
        env.remove("DISPLAY");
        probe.setProcessEnvironment(env);
        probe.start(SOUND_PROBE_EXE, {wave});
        // Well above the longest run a row allows, 11.5 s for ten seconds of sound, so only a
        // child that is really stuck reaches this limit.
        const bool ended = probe.waitForFinished(40'000);
        // The second wait collects the killed child, so that its remaining output can be read
        // below for the warning.
        if (!ended) probe.kill(), probe.waitForFinished();
        err = QString::fromLocal8Bit(probe.readAllStandardError());
        const QString out = QString::fromLocal8Bit(probe.readAllStandardOutput());
        // The exit code means something only after a normal exit, so the status is tested first.
        // On failure err is already filled, while ms and grewMiB keep the caller's values.
        if (!ended || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            qWarning("probe %s: exit %d (%s), stderr: %s", ended ? "ended" : "hung", probe.exitCode(),
                     probe.exitStatus() == QProcess::CrashExit ? "crashed" : "normal", qPrintable(err));
            return false;
        }
        // For "ms=512 grew_mb=3" the first section leaves "512 grew_mb=3" and the second cuts at
        // the space, giving 512. The next line takes what follows "grew_mb=" and trims the line
        // end.
        ms = out.section("ms=", 1).section(' ', 0, 0).toLongLong();
        grewMiB = out.section("grew_mb=", 1).trimmed().toLongLong();
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(home.path() + "/run"));
        // Set up before the search for PulseAudio, so the Mute row runs on machines without it
        // too.
        mute = std::make_unique<MuteSoundServer>(QFile::encodeName(ServerAddress(Server::Mute).mid(5)));
        QVERIFY(mute->Listening());

        const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
        // Returning here is no failure: the daemon stays in NotRunning, which play() reads as the
        // sign to skip its Private rows. Decoding and the Missing and Mute rows still run.
        if (pulseaudio.isEmpty()) return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_RUNTIME_DIR", home.path() + "/run");
        env.remove("DISPLAY");
        daemon.setProcessEnvironment(env);
        daemon.setStandardOutputFile(home.path() + "/pulse.log");
        // Both streams share one log. Append keeps the opening of stderr from emptying the file
        // that was opened for stdout.
        daemon.setStandardErrorFile(home.path() + "/pulse.log", QIODevice::Append);
        // The daemon ends with the test, however the test ends.
        daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // norewinds: a null sink that rewinds keeps a fixed 2 s of latency, which real devices do not.
        daemon.start(pulseaudio, {"--daemonize=no", "--exit-idle-time=-1", "--system=false", "-n", "--disallow-exit",
                                  "--load=module-null-sink sink_name=tests rate=48000 norewinds=1",
                                  "--load=module-native-protocol-unix socket=" + ServerAddress(Server::Private).mid(5)
                                      + " auth-anonymous=1"});
        // This shows only that the process was launched. The socket appears later, once the
        // protocol module has loaded, so the next line polls for it; without that the first probe
        // could find no server.
        QVERIFY(daemon.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ServerAddress(Server::Private).mid(5)).exists(), 10'000);
    }
    // Qt Test also calls this when initTestCase() failed or returned early, hence the check that a
    // daemon is there to stop. It gets SIGTERM and five seconds before it is killed.
    void cleanupTestCase()
    {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            if (!daemon.waitForFinished(5000)) daemon.kill(), daemon.waitForFinished();
        }
    }

    void decode_data()
    {
        using S = WaveReader::Samples;
        QTest::addColumn<QByteArray>("wave");
        QTest::addColumn<QString>("refusal");  // what the reason says; empty when the file is read
        QTest::addColumn<S>("kind");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("frames");  // read to the end; -1: refused
        QTest::addColumn<double>("peak");  // the loudest sample, as a part of full scale
        const auto plays = [](const char* name, const QByteArray& wave, S kind, int channels, qint64 frames, double peak) {
            QTest::newRow(name) << wave << QString() << kind << channels << frames << peak;
        };
        // The reason is compared as a beginning of Why(), so an empty one accepts any wording.
        // Frames of -1 is what marks the row as refused; kind, channels and peak are fillers that
        // decode() does not look at then.
        const auto refused = [](const char* name, const QByteArray& wave, const char* reason) {
            QTest::newRow(name) << wave << QString(reason) << S::Int16 << 0 << qint64(-1) << 0.0;
        };
        // Samples of 8 bits are expected widened to Int16, so readers of the decoded data never
        // meet an 8-bit kind.
        plays("8-bit", MakeWave(Spec(8000, 8, 800)), S::Int16, 1, 800, 0.5);
        plays("16-bit", MakeWave(Spec(44100, 16, 4410)), S::Int16, 1, 4410, 0.5);
        // Half scale of a 24-bit sample in the top bits of an int; in the low bits it would be 1/256 of that.
        plays("24-bit", MakeWave(Spec(48000, 24, 4800)), S::Int32, 1, 4800, 0.5);
        plays("32-bit", MakeWave(Spec(48000, 32, 4800)), S::Int32, 1, 4800, 0.5);
        plays("float", MakeWave(Spec(96000, 32, 9600, 3)), S::Float32, 1, 9600, 0.5);
        WaveSpec extensible = Spec(192000, 24, 19200, 0xFFFE);
        extensible.channels = 2;
        plays("extensible, 24-bit stereo at 192 kHz", MakeWave(extensible), S::Int32, 2, 19200, 0.5);
        extensible.bits = 32;
        extensible.floatInside = true;
        extensible.channels = 6;
        plays("extensible, float 5.1", MakeWave(extensible), S::Float32, 6, 19200, 0.5);
        // The header announces 16 bytes, four floats of 4 bytes, and the samples are then appended
        // by hand as raw little-endian bit patterns.
        WaveSpec odd = Spec(8000, 32, 4, 3);
        QByteArray wild = WaveHeader(odd, 16);
        // The expected peak of 1.0 means 2.0 and -3.0 must be limited to full scale, and decode()
        // demands a finite value for the NaN and the infinity as well.
        for (const float f : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 2.0f, -3.0f})
            AppendLE(wild, std::bit_cast<quint32>(f), 4);
        plays("float beyond full scale, NaN, infinity", wild, S::Float32, 1, 4, 1.0);
        WaveSpec cut = Spec(44100, 16, 44100);
        // Keeps 44 bytes of header and 11025 frames of 2 bytes, 22094 bytes in all. 11025 / 44100
        // is a quarter of a second, and those frames must still be read although the rest is
        // absent.
        cut.keep = 44 + 2 * 11025;
        plays("cut short after 250 ms of 1 s", MakeWave(cut), S::Int16, 1, 11025, 0.5);
        refused("1 Hz", MakeWave(Spec(1, 16, 10)), "sample rate of 1 Hz");
        refused("10 Hz", MakeWave(Spec(10, 16, 10)), "sample rate of 10 Hz");
        // With the accepted rows at 8000 and 192000 Hz, this row and the next pin both ends of the
        // range as inclusive: one hertz outside is refused.
        refused("7999 Hz", MakeWave(Spec(7999, 16, 800)), "sample rate of 7999 Hz");
        refused("192001 Hz", MakeWave(Spec(192001, 16, 800)), "sample rate of 192001 Hz");
        WaveSpec hugeFmt = Spec(44100, 16, 4410);
        hugeFmt.fmtSize = 0x7FFFFFF0;
        refused("fmt chunk claims 2 GiB", MakeWave(hugeFmt), "");
        cut.keep = 30;
        refused("cut short inside the header", MakeWave(cut), "");
        refused("empty", QByteArray(), "");
        refused("no sound in it", MakeWave(Spec(44100, 16, 0)), "no sound");
        WaveSpec channels = Spec(8000, 16, 10);
        channels.channels = 33;
        refused("33 channels", MakeWave(channels), "");
    }
    // The same from memory (as the fuzz target reads) and from a file (as the sound module does).
    void decode()
    {
        using S = WaveReader::Samples;
        QFETCH(QByteArray, wave);
        QFETCH(QString, refusal);
        QFETCH(S, kind);
        QFETCH(int, channels);
        QFETCH(qint64, frames);
        QFETCH(double, peak);
        QTemporaryDir dir;
        QFile file(dir.path() + "/TIMEUP.WAV");
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(wave) == wave.size());
        file.close();
        for (const bool fromMemory : {true, false}) {
            WaveReader reader;
            // The memory reader is handed a pointer into wave, which outlives it here.
            const bool opened = fromMemory ? reader.OpenMemory(wave.constData(), size_t(wave.size()))
                                           : reader.Open(QFile::encodeName(file.fileName()).constData());
            QVERIFY2(opened == (frames >= 0), reader.Why().c_str());
            if (!opened) {
                // The reason must be a single line, in keeping with play(), which counts the lines
                // on stderr.
                QVERIFY2(!reader.Why().empty() && reader.Why().find('\n') == std::string::npos, reader.Why().c_str());
                QVERIFY2(QString::fromStdString(reader.Why()).startsWith(refusal), reader.Why().c_str());
                // A refused reader stays usable to ask: it yields no frames, even for a null
                // buffer of size zero, and reports -1 as its duration.
                QVERIFY(!reader.Read(nullptr, 0) && reader.DurationMs() == -1);
                continue;
            }
            QCOMPARE(reader.Kind(), kind);
            QCOMPARE(reader.Channels(), channels);
            // Room for 1000 decoded frames, the most each Read() below asks for. The size follows
            // the decoded kind, not the file's: 24-bit stereo comes out as two Int32, 8 bytes a
            // frame instead of 6.
            std::vector<unsigned char> buffer(1000 * reader.FrameBytes());
            qint64 total = 0;
            double loudest = 0;
            while (const size_t n = reader.Read(buffer.data(), 1000)) {
                QVERIFY(n <= 1000);
                total += qint64(n);
                for (size_t i = 0; i < n * size_t(channels); ++i) {
                    // Dividing by 2^15 or 2^31 maps the most negative integer to exactly -1.0, so
                    // integers cannot leave the range tested below. Floats are taken as they are
                    // and can fail it.
                    const double v = kind == S::Int16 ? reinterpret_cast<const qint16*>(buffer.data())[i] / 32768.0
                        : kind == S::Int32           ? reinterpret_cast<const qint32*>(buffer.data())[i] / 2147483648.0
                                                     : reinterpret_cast<const float*>(buffer.data())[i];
                    QVERIFY2(std::isfinite(v) && std::abs(v) <= 1.0, qPrintable(QString::number(v)));
                    loudest = std::max(loudest, std::abs(v));
                }
            }
            QCOMPARE(total, frames);
            // The tolerance absorbs rounding but still catches a wrong scale: a 24-bit half-scale
            // sample left in the low bits would give about 0.002 instead of 0.5.
            QVERIFY2(std::abs(loudest - peak) < 0.01, qPrintable(QString::number(loudest)));
        }
    }

    // Neither a FIFO (opening it would wait for a writer) nor a folder is read.
    void notAFile_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("FIFO") << true;
        QTest::newRow("folder") << false;
    }
    void notAFile()
    {
        QFETCH(bool, fifo);
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.path() + "/TIMEUP.WAV");
        QVERIFY(fifo ? mkfifo(path.constData(), 0600) == 0 : QDir().mkdir(dir.path() + "/TIMEUP.WAV"));
        WaveReader reader;
        // With no writer on the FIFO, a blocking open would hang the test here instead of failing
        // it.
        QVERIFY(!reader.Open(path.constData()));
        QCOMPARE(reader.Why(), std::string("not a file"));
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
        // The last number is the sound's length, frames over rate: 22050 / 44100 is 500 ms.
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
        // The explicit length is needed because of the zero bytes in the size field; a plain C
        // string would end at the first of them.
        row("not a wave file", QByteArray("RIFF\x10\0\0\0WAVEjunkjunkjunk", 20), Server::Private, Expect::Chime, kChimeMs);
        // Half an hour of stereo: only the first 10 s are played, and it is never read whole.
        WaveSpec big = Spec(44100, 16, 0);
        // Two channels of 16 bits make 4 bytes a frame, so 256 MiB hold 67108864 frames, about
        // 1522 s at 44100 Hz.
        big.channels = 2;
        QTest::newRow("256 MiB, 25 minutes") << WaveHeader(big, 256 << 20) << qint64(256 << 20) << Server::Private
                                             << Expect::Plays << 10'000;
        // 24000 frames at 8000 Hz are 3 s of sound, yet play() allows under 500 ms here, so
        // sitting out the sound's length would fail.
        row("no sound server", MakeWave(Spec(8000, 8, 24000)), Server::Missing, Expect::NoWait, 3000);
        // 10 s of sound, on a server that takes the connection and never says a word.
        row("sound server that never answers", MakeWave(Spec(8000, 8, 80000)), Server::Mute, Expect::NoWait, 10'000);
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
        // Growing the file by resize() fills it with zeros, which are silent 16-bit samples,
        // without passing 256 MiB through this process.
        if (sparseBytes) QVERIFY(file.resize(file.size() + sparseBytes));
        file.close();

        QString err;
        qint64 ms = -1, grewMiB = -1;
        QVERIFY(Probe(file.fileName(), server, err, ms, grewMiB));
        // Skipping empty parts keeps the newline at the end of a message from counting as a second
        // line.
        const QStringList lines = err.split('\n', Qt::SkipEmptyParts);
        // Applies to each row, but bites on the 256 MiB one: loading that file whole would take
        // four times this limit.
        QVERIFY2(grewMiB < 64, qPrintable(QString::number(grewMiB) + " MiB"));
        const QString said = QString("took %1 ms for %2 ms of sound; stderr: %3").arg(ms).arg(soundMs).arg(err);
        switch (expect) {
        case Expect::Plays:
            QVERIFY2(lines.isEmpty(), qPrintable(said));
            // The call returns when the sound has been heard to its end, and soon after.
            QVERIFY2(ms >= soundMs - 50 && ms < soundMs + 1500, qPrintable(said));
            break;
        case Expect::Chime:
            // The count is tested first, so lines[0] is not touched when stderr is empty.
            QVERIFY2(lines.size() == 1 && lines[0].contains(file.fileName()) && lines[0].contains("chime"), qPrintable(said));
            QVERIFY2(ms >= kChimeMs - 50 && ms < kChimeMs + 1500, qPrintable(said));
            break;
        case Expect::NoWait:
            // A server that is missing or silent is passed over without a message, unlike a file
            // that is refused.
            QVERIFY2(lines.isEmpty(), qPrintable(said));
            // Nothing to wait for without a server; a server that never answers is given two seconds.
            QVERIFY2(ms < (server == Server::Missing ? 500 : 3000), qPrintable(said));
            break;
        }
    }
};

// The guiless main makes a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
