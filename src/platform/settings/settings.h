#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace settings {

// The per-user settings store of the program (application "TAVLO"), sections
// "Settings" and "Config". Every value is kept as text; numbers and flags have
// helpers for their text forms.
class Settings final {
public:
    // The platform's per-user store, or the given file (tests).
    explicit Settings(const QString &file = {});
    ~Settings();
    Q_DISABLE_COPY_MOVE(Settings)

    QString get(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Writes the text through to the store; throws platform::Error when it
    // cannot be written.
    void save(const QString &section, const QString &key, const QString &text);

    // The stored text read as a single-precision number: the default when the
    // key is missing, nothing when the text is not a number.
    std::optional<float> number(const QString &section, const QString &key,
                                float defaultValue) const;
    void saveNumber(const QString &section, const QString &key, float value);

    // The stored text read as a flag: "True"/"False" in any letter case, or a
    // number (non-zero is true); the default when missing, nothing otherwise.
    std::optional<bool> flag(const QString &section, const QString &key, bool defaultValue) const;
    // Written as "True" or "False".
    void saveFlag(const QString &section, const QString &key, bool value);

    // The text form of a single-precision number: the shortest that reads back
    // as the same number, with "." as the decimal separator.
    static QString numberText(float value);
    static QString flagText(bool value);

    QString fileName() const;

private:
    std::unique_ptr<QSettings> store_;
};

} // namespace settings
