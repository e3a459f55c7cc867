/*
 * Wraps an INI-format QSettings, either in the platform's per-user place or at a given file, and
 * addresses every value as "section/key". Values are kept as text. number and flag parse that
 * text, while numberText and flagText produce it. save writes each value through at once and
 * throws platform::Error when the store reports a failure.
 */
#include "platform/settings/settings.h"

#include "platform/fs/privatefile.h"

#include "platform/errorreport.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <charconv>
#include <cmath>

namespace settings {

namespace {

// For example, ("Config", "Width") becomes "Config/Width", which QSettings reads as a group and a
// key.
QString path(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

} // namespace

Settings::Settings(const QString &file)
    : store_(file.isEmpty() ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                          QStringLiteral("kaskel"),
                                                          QStringLiteral("TAVLO"))
                            : std::make_unique<QSettings>(file, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

QString Settings::get(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QVariant value = store_->value(path(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void Settings::save(const QString &section, const QString &key, const QString &text)
{
    // Created for its owner only; later writes replace it with the same rights.
    if (!QFileInfo::exists(store_->fileName())) {
        // Only before the first write: the folder is made and the file created through
        // keepPrivate, so that it starts with owner-only rights.
        QDir().mkpath(QFileInfo(store_->fileName()).absolutePath());
        platform::fs::keepPrivate(store_->fileName());
    }
    store_->setValue(path(section, key), text);
    // Syncing at once makes the status check below reflect this write.
    store_->sync();
    if (store_->status() != QSettings::NoError)
        throw platform::Error(75, QStringLiteral("Path/File access error"));
}

std::optional<float> Settings::number(const QString &section, const QString &key,
                                      float defaultValue) const
{
    const QVariant value = store_->value(path(section, key));
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    // A value that parses but is infinite or NaN counts as not a number.
    const float number = value.toString().trimmed().toFloat(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

void Settings::saveNumber(const QString &section, const QString &key, float value)
{
    save(section, key, numberText(value));
}

std::optional<bool> Settings::flag(const QString &section, const QString &key,
                                   bool defaultValue) const
{
    const QVariant value = store_->value(path(section, key));
    if (!value.isValid())
        return defaultValue;
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1StringView("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1StringView("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    // For example, "0" gives false, "2.5" gives true and "yes" gives nothing.
    const double number = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return number != 0;
}

void Settings::saveFlag(const QString &section, const QString &key, bool value)
{
    save(section, key, flagText(value));
}

QString Settings::numberText(float value)
{
    // With no format given, to_chars writes the shortest text that reads back as the same float,
    // for example 0.1f as "0.1". No float needs anywhere near 32 characters.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString Settings::flagText(bool value)
{
    // flag reads these back in any letter case.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString Settings::fileName() const
{
    return store_->fileName();
}

} // namespace settings
