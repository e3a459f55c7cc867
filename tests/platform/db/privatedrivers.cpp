#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

// The driver manager reads its driver list once, at the first connection: this
// program's own list is in place before main. It names the SQLite driver under
// its usual name and under the name of the server vendor's driver, so that the
// connection strings the program builds reach a real driver.
namespace {

struct PrivateDriverList {
    QTemporaryDir folder;

    PrivateDriverList()
    {
        QFile list(folder.filePath(QStringLiteral("odbcinst.ini")));
        if (!folder.isValid() || !list.open(QIODevice::WriteOnly))
            return;
        list.write("[SQLite3]\nDriver=libsqlite3odbc.so\n\n"
                   "[IBM INFORMIX ODBC DRIVER]\nDriver=libsqlite3odbc.so\n");
        list.close();
        setenv("ODBCSYSINI", folder.path().toLocal8Bit().constData(), 1);
    }
};

const PrivateDriverList privateDriverList;

} // namespace
