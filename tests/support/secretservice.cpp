/*
 * Starts, at most once per process, a private D-Bus session bus and, when asked, a gnome-keyring
 * secret service on it. The results are kept for every later call. startBus() creates the shared
 * Daemons state and registers stopDaemons() to run when the application object is destroyed, then
 * starts dbus-daemon. start() adds the keyring, but only once the bus runs. A failed start is
 * stored and reported again, never retried. Both daemons work inside one temporary folder that is
 * removed together with the Daemons object.
 */
#include "support/secretservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace testing {

namespace {

// No service folders: nothing is started on demand, so "no secret service"
// stays true until one is started here.
constexpr const char *busConfiguration = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// An error of "not started" means no attempt yet; an empty one means that process is running.
struct Daemons {
    // The folder holds the bus socket, its configuration, and the keyring's home and runtime
    // folders.
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/kaskel-bus-XXXXXX")};
    QProcess bus;
    QProcess keyring;
    QString address;
    QString busError = QStringLiteral("not started");
    QString keyringError = QStringLiteral("not started");
};

Daemons *daemons = nullptr;

void stopDaemons()
{
    if (!daemons)
        return;
    // The keyring stops first, while the bus it talks to still runs. Each process gets 3 s to end
    // after terminate() before it is killed.
    for (QProcess *process : {&daemons->keyring, &daemons->bus}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
    delete daemons;
    daemons = nullptr;
}

QString startBusProcess(Daemons &d)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty())
        return QStringLiteral("dbus-daemon is not installed (package dbus)");
    const QString configuration = d.folder.filePath(QStringLiteral("bus.conf"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(configuration);
    // %1 becomes the temporary folder, so the bus creates its socket there and nowhere else.
    file.write(QString::fromLatin1(busConfiguration).arg(d.folder.path()).toUtf8());
    file.close();
    // --print-address=1 writes the bus address to standard output, read as the first line below.
    // --nofork keeps the daemon a child of this QProcess, so it can be stopped.
    d.bus.start(program, {QStringLiteral("--config-file=") + configuration, QStringLiteral("--nofork"),
                          QStringLiteral("--print-address=1")});
    if (!d.bus.waitForStarted(5000))
        return QStringLiteral("dbus-daemon did not start: ") + d.bus.errorString();
    QElapsedTimer waited;
    waited.start();
    // Waits up to 10 s, in 200 ms steps, for a whole address line.
    while (!d.bus.canReadLine() && waited.elapsed() < 10000)
        d.bus.waitForReadyRead(200);
    d.address = QString::fromUtf8(d.bus.readLine()).trimmed();
    if (d.address.isEmpty())
        return QStringLiteral("dbus-daemon gave no address");
    // Set in this process's own environment, so D-Bus clients in it that connect later reach the
    // private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", d.address.toUtf8());
    return {};
}

bool secretServiceOnBus(const QString &address)
{
    QProcess ask;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
    ask.setProcessEnvironment(environment);
    ask.start(QStringLiteral("dbus-send"),
              {QStringLiteral("--session"), QStringLiteral("--print-reply"),
               QStringLiteral("--dest=org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
               QStringLiteral("org.freedesktop.DBus.NameHasOwner"), QStringLiteral("string:org.freedesktop.secrets")});
    // Present only when the bus answers that org.freedesktop.secrets has an owner; a timeout or a
    // failed dbus-send gives false.
    return ask.waitForFinished(5000) && ask.readAllStandardOutput().contains("boolean true");
}

QString startKeyringProcess(Daemons &d)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (program.isEmpty())
        return QStringLiteral("gnome-keyring-daemon is not installed (package gnome-keyring)");
    const QString home = d.folder.filePath(QStringLiteral("home"));
    const QString runtime = d.folder.filePath(QStringLiteral("run"));
    QDir().mkpath(home + QStringLiteral("/.local/share/keyrings"));
    QDir().mkpath(runtime);
    // Owner-only permissions, as the XDG base directory rules require of a runtime folder.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), d.address);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.remove(QStringLiteral("DISPLAY"));
    d.keyring.setProcessEnvironment(environment);
    // The daemon's error output goes straight to the test's own, while standard output stays
    // readable for the message given when it ends.
    d.keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // --unlock reads the login keyring's password from standard input and
    // creates that keyring when it is missing.
    d.keyring.start(program, {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"),
                              QStringLiteral("--unlock")});
    if (!d.keyring.waitForStarted(5000))
        return QStringLiteral("gnome-keyring-daemon did not start: ") + d.keyring.errorString();
    d.keyring.write("kaskel-tests");
    d.keyring.waitForBytesWritten(5000);
    // Closing standard input ends the password, so the daemon can go on to unlock or create the
    // login keyring with it.
    d.keyring.closeWriteChannel();
    QElapsedTimer waited;
    waited.start();
    // Polls every 100 ms, giving up after 15 s or as soon as the daemon exits.
    while (!secretServiceOnBus(d.address)) {
        if (d.keyring.state() == QProcess::NotRunning)
            return QStringLiteral("gnome-keyring-daemon ended: ") + QString::fromUtf8(d.keyring.readAll());
        if (waited.elapsed() > 15000)
            return QStringLiteral("the secret service did not appear on the bus");
        QThread::msleep(100);
    }
    return {};
}

} // namespace

QString SecretService::startBus()
{
    // Only the first call starts anything; later calls return the stored result, whether empty or
    // not.
    if (!daemons) {
        daemons = new Daemons;
        // Registered inside the branch, so stopDaemons runs once, when the application object
        // goes.
        qAddPostRoutine(stopDaemons);
        daemons->busError = daemons->folder.isValid() ? startBusProcess(*daemons)
                                                      : QStringLiteral("no temporary folder");
    }
    return daemons->busError;
}

QString SecretService::start()
{
    if (const QString error = startBus(); !error.isEmpty())
        return error;
    // The keyring is tried once; its outcome, success or error, is returned to every later caller.
    if (daemons->keyringError == QLatin1StringView("not started"))
        daemons->keyringError = startKeyringProcess(*daemons);
    return daemons->keyringError;
}

} // namespace testing
