#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

struct sqlite3;

namespace app {

// Past logins per workstation user and server, in a small SQLite file in the
// program folder (table Servers), readable by its owner only. The file and its
// table are created when missing; a file that cannot be read is reported and
// left as it is. Passwords are not kept here (see SavedLogins); the PWHash
// column only ever holds what older versions of the program left in it.
class LoginHistory final {
public:
    struct Entry {
        QString serverName;
        QString windowsLoginName;
        QString loginName;
        QString port;
        QString password; // from the secret store; never from the file
        QDateTime lastConnectTime;
    };

    LoginHistory() = default;
    ~LoginHistory();
    Q_DISABLE_COPY_MOVE(LoginHistory)

    // Opens (creating when missing) the file. Gives the error description when it
    // cannot be used; the history is then closed and every query answers nothing.
    QString open(const QString &path);
    bool isOpen() const { return handle_ != nullptr; }
    void close();

    // The user's servers, most recently connected first. Throws HistoryError.
    QStringList servers(const QString &windowsUser) const;
    // The user's row for a server (names compared without regard to case).
    // Throws HistoryError.
    std::optional<Entry> find(const QString &windowsUser, const QString &server) const;
    // Records a successful connection: adds the row when missing, then sets the
    // login, port and the time. Throws HistoryError.
    void recordConnection(const QString &windowsUser, const QString &server,
                          const QString &login, const QString &port,
                          const QDateTime &when = QDateTime::currentDateTimeUtc());

    // The passwords older versions kept scrambled in the file, with their rows;
    // the column is emptied and the file compacted so that nothing of them stays
    // on disk. Nothing when there were none. Throws HistoryError.
    QList<Entry> takeOldPasswords();

private:
    sqlite3 *handle_ = nullptr;
};

// A failed history query, with SQLite's description.
class HistoryError final {
public:
    explicit HistoryError(QString description) : description_(std::move(description)) {}
    const QString &description() const { return description_; }

private:
    QString description_;
};

} // namespace app
