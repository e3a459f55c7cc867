/*
 * Keeps a whole key tree in one JSON file whose top object holds a format name, a version number
 * and the tree. The unnamed-namespace helpers turn keys and values into JSON and back, and reading
 * rejects any piece that is malformed. load sorts the file into one of five states, and read,
 * readOnly, check and modify each call it again rather than keeping a tree in memory. check and
 * modify hold a lock file beside the store while they load, set a damaged file aside and write, so
 * another instance cannot write in between. Notices go to the observer through tell.
 */
#include "platform/registry/storefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <cmath>
#include <limits>
#include <optional>

namespace registry {

namespace {

// Written into every file and compared on load; a file with any other format string counts as
// damaged.
constexpr auto formatName = "kaskel-registry";
// A file with a higher version is Newer: it is read as far as possible but never written.
constexpr int formatVersion = 1;
// Long enough for a slow disk, short enough that a stuck instance is noticed.
constexpr int lockWaitMilliseconds = 10000;

// Each value becomes an object with its name, its type as an integer and one payload field picked
// by type; bytes go as Base64 text because JSON has no byte type.
QJsonObject valueToJson(const NamedValue &value)
{
    QJsonObject object{{QStringLiteral("name"), value.name},
                       {QStringLiteral("type"), static_cast<int>(value.type)}};
    switch (value.type) {
    case ValueType::String:
        object.insert(QStringLiteral("text"), value.data.toString());
        break;
    case ValueType::Number:
        // Written with toInt, so reading accepts back only whole numbers in the qint32 range.
        object.insert(QStringLiteral("number"), value.data.toInt());
        break;
    case ValueType::Binary:
        object.insert(QStringLiteral("bytes"),
                      QString::fromLatin1(value.data.toByteArray().toBase64()));
        break;
    }
    return object;
}

// Returns nothing on any mismatch: not an object, a name that is not a string, an unknown type
// number, or a payload that is missing or of the wrong kind.
std::optional<NamedValue> valueFromJson(const QJsonValue &json)
{
    const QJsonObject object = json.toObject();
    const QJsonValue name = object.value(QStringLiteral("name"));
    // toObject gives an empty object for a non-object, so the lookups above cannot fail; this
    // check is what rejects it.
    if (!json.isObject() || !name.isString())
        return std::nullopt;
    // String is only the starting type; the Number and Binary branches overwrite it.
    NamedValue value{name.toString(), ValueType::String, {}};
    switch (object.value(QStringLiteral("type")).toInt()) {
    case static_cast<int>(ValueType::String): {
        const QJsonValue text = object.value(QStringLiteral("text"));
        if (!text.isString())
            return std::nullopt;
        value.data = text.toString();
        return value;
    }
    case static_cast<int>(ValueType::Number): {
        const QJsonValue number = object.value(QStringLiteral("number"));
        const double data = number.toDouble();
        // Qt reads every JSON number as a double. For example, 3.5 fails the trunc test and 3e10
        // fails the range test.
        if (!number.isDouble() || data < std::numeric_limits<qint32>::min()
            || data > std::numeric_limits<qint32>::max() || data != std::trunc(data))
            return std::nullopt;
        value.type = ValueType::Number;
        value.data = static_cast<qint32>(data);
        return value;
    }
    case static_cast<int>(ValueType::Binary): {
        const QJsonValue bytes = object.value(QStringLiteral("bytes"));
        const auto decoded = QByteArray::fromBase64Encoding(
            bytes.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!bytes.isString() || !decoded)
            return std::nullopt;
        value.type = ValueType::Binary;
        value.data = decoded.decoded;
        return value;
    }
    default:
        return std::nullopt;
    }
}

// Recurses depth first; values and child keys keep their order.
QJsonObject keyToJson(const KeyNode &key)
{
    QJsonArray values;
    for (const NamedValue &value : key.values)
        values.append(valueToJson(value));
    QJsonArray keys;
    for (const KeyNode &child : key.keys)
        keys.append(keyToJson(child));
    return {{QStringLiteral("name"), key.name},
            {QStringLiteral("values"), values},
            {QStringLiteral("keys"), keys}};
}

// Fills key in place and stops at the first bad entry, leaving it partly filled; load's callers
// then reset it to an empty tree.
bool keyFromJson(const QJsonValue &json, KeyNode &key)
{
    const QJsonObject object = json.toObject();
    const QJsonValue name = object.value(QStringLiteral("name"));
    if (!json.isObject() || !name.isString())
        return false;
    key.name = name.toString();
    // Both lists are always written; one missing or of another kind means damage.
    const QJsonValue values = object.value(QStringLiteral("values"));
    const QJsonValue keys = object.value(QStringLiteral("keys"));
    if (!values.isArray() || !keys.isArray())
        return false;
    for (const QJsonValue &item : values.toArray()) {
        std::optional<NamedValue> value = valueFromJson(item);
        if (!value)
            return false;
        key.values.push_back(std::move(*value));
    }
    for (const QJsonValue &item : keys.toArray()) {
        KeyNode child;
        if (!keyFromJson(item, child))
            return false;
        key.keys.push_back(std::move(child));
    }
    return true;
}

} // namespace

StoreFile::StoreFile(QString path) : path_(std::move(path)) {}

// Missing, Damaged and Unreadable all give an empty tree; Newer still gives whatever parsed.
KeyNode StoreFile::read() const
{
    KeyNode tree;
    const State state = load(tree);
    if (state != State::Valid && state != State::Newer)
        return {};
    return tree;
}

// Parses the whole file only to learn its state.
bool StoreFile::readOnly() const
{
    KeyNode tree;
    return load(tree) == State::Newer;
}

// The checks run in order: existence (Missing), then open and read errors (Unreadable), then the
// header (Damaged), then the version.
StoreFile::State StoreFile::load(KeyNode &tree) const
{
    QFile file(path_);
    if (!file.exists())
        return State::Missing;
    if (!file.open(QIODevice::ReadOnly))
        return State::Unreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return State::Unreadable;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QStringLiteral("version"));
    // The version must be a whole number of at least 1, so 0 or 1.5 is Damaged, as is a format
    // string that differs.
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || object.value(QStringLiteral("format")).toString() != QLatin1StringView(formatName)
        || !version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::trunc(version.toDouble())) {
        return State::Damaged;
    }
    // For example, version 2 read by this version 1 is Newer.
    if (version.toDouble() > formatVersion) {
        // Whatever of it this version understands is still worth showing.
        if (!keyFromJson(object.value(QStringLiteral("tree")), tree))
            tree = {};
        return State::Newer;
    }
    // Any version below the current one also counts as damaged here.
    if (version.toInt() != formatVersion || !keyFromJson(object.value(QStringLiteral("tree")), tree)) {
        tree = {};
        return State::Damaged;
    }
    return State::Valid;
}

// Returns without a word when the lock is not won within the wait. Moving the damaged file leaves
// the store Missing, so the next write starts a fresh tree.
void StoreFile::check()
{
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMilliseconds))
        return;
    KeyNode tree;
    switch (load(tree)) {
    case State::Damaged:
        keepDamagedCopy(true);
        break;
    case State::Newer:
        tell(Notice::Kind::Newer);
        break;
    default:
        break;
    }
}

// The folder must exist first because the lock file sits beside the store.
bool StoreFile::modify(const std::function<Outcome(KeyNode &)> &change)
{
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QLockFile lock(path_ + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMilliseconds))
        return false;
    // Read again under the lock: another instance may have written since.
    KeyNode tree;
    const State state = load(tree);
    // A file that could not be read might be sound, so it is never overwritten.
    if (state == State::Unreadable)
        return false;
    if (state == State::Newer) {
        tell(Notice::Kind::Newer);
        return false;
    }
    // Unchanged skips the write, so a damaged file then stays where it is.
    if (change(tree) == Outcome::Unchanged)
        return true;
    // A damaged file is copied, not moved, so it stays at its path if the write below fails; a
    // failed copy refuses the write, so damaged contents are never overwritten without a copy.
    if (state == State::Damaged && !keepDamagedCopy(false))
        return false;
    return write(tree);
}

// Takes the first free name among .damaged, .damaged.2, .damaged.3 and so on.
bool StoreFile::keepDamagedCopy(bool move) const
{
    QString copy = path_ + QStringLiteral(".damaged");
    // Earlier copies are kept as well: each may hold something worth rescuing.
    for (int number = 2; QFile::exists(copy); ++number)
        copy = path_ + QStringLiteral(".damaged.") + QString::number(number);
    // Both fail when the source is gone; the name search above keeps the target free.
    if (!(move ? QFile::rename(path_, copy) : QFile::copy(path_, copy)))
        return false;
    qWarning("The registry store %s was damaged; kept a copy at %s and started a fresh one.",
             qPrintable(path_), qPrintable(copy));
    tell(Notice::Kind::DamagedKeptAside, copy);
    return true;
}

// With no observer set, notices are dropped.
void StoreFile::tell(Notice::Kind kind, const QString &copy) const
{
    if (observer_)
        observer_(Notice{kind, path_, copy});
}

// Always writes the current format name and version, whatever version the file held before.
bool StoreFile::write(const KeyNode &tree) const
{
    const QJsonObject object{{QStringLiteral("format"), QLatin1StringView(formatName)},
                             {QStringLiteral("version"), formatVersion},
                             {QStringLiteral("tree"), keyToJson(tree)}};
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // QSaveFile writes to a temporary file and replaces the store only on commit; returning before
    // commit drops the temporary file, so the old store stays as it was.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as failure.
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace registry
