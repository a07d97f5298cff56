/*
 * Keeps named text values in a QSettings store, either in the user's native place or in an ini
 * file of its own. The opener holds the names or the path; open() tries the store once and hands a
 * copy of them to a QtRegistryStore, which builds a QSettings for each read and write. All of them
 * go through openSettings(), so they agree on the place and the group.
 */
#include "qt_registry_store.h"

#include <QSettings>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace tabulon {

namespace {

// A path that is not empty wins, and the two names are then ignored. forUser() fills in the names
// and atFile() the path.
struct Location {
    std::string organisation;
    std::string application;
    std::string path;
};

std::unique_ptr<QSettings> openSettings(const Location& where) {
    auto settings =
        where.path.empty()
            ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                          QString::fromStdString(where.organisation),
                                          QString::fromStdString(where.application))
            : std::make_unique<QSettings>(QString::fromStdString(where.path), QSettings::IniFormat);
    // From here on keys are relative to the group: asking for "X" looks up "Settings/X". A caller
    // that skipped this would miss the stored values.
    settings->beginGroup(QStringLiteral("Settings"));
    return settings;
}

std::string describe(const QSettings& settings) {
    return settings.fileName().toStdString();
}

// The store is opened on the worker thread and used later by the GUI thread. A QSettings is a
// QObject bound to the thread that made it, so every call opens its own; Qt caches the parsed
// file, which keeps that cheap.
class QtRegistryStore final : public RegistryStore {
public:
    explicit QtRegistryStore(Location where) : m_where(std::move(where)) {}

    std::optional<std::string> read(const std::string& name) override {
        const auto settings = openSettings(m_where);
        const QString key = QString::fromStdString(name);
        // Asked first, so that a missing value gives nothing while a stored empty text comes back
        // as an empty string.
        if (!settings->contains(key)) {
            return std::nullopt;
        }
        const QVariant value = settings->value(key);
        // A list (an unquoted "a, b" in the file) is a value of another type, not text.
        if (value.typeId() == QMetaType::QStringList || !value.canConvert<QString>()) {
            throw std::runtime_error("The value \"" + name + "\" in " + describe(*settings) +
                                     " is not text");
        }
        return value.toString().toStdString();
    }

    void write(const std::string& name, const std::string& value) override {
        const auto settings = openSettings(m_where);
        settings->setValue(QString::fromStdString(name), QString::fromStdString(value));
        // setValue() may only change Qt's copy in memory. sync() writes it out now, so that
        // status() can tell of a failed write and the caller gets an exception instead of a silent
        // loss.
        settings->sync();
        if (settings->status() != QSettings::NoError) {
            throw std::runtime_error("Can't write the value \"" + name + "\" to " +
                                     describe(*settings));
        }
    }

private:
    Location m_where;
};

} // namespace

QtRegistryStoreOpener::QtRegistryStoreOpener(std::string organisation, std::string application,
                                             std::string path)
    : m_organisation(std::move(organisation)), m_application(std::move(application)),
      m_path(std::move(path)) {}

QtRegistryStoreOpener QtRegistryStoreOpener::forUser(std::string organisation,
                                                     std::string application) {
    return QtRegistryStoreOpener(std::move(organisation), std::move(application), {});
}

QtRegistryStoreOpener QtRegistryStoreOpener::atFile(std::string path) {
    return QtRegistryStoreOpener({}, {}, std::move(path));
}

std::unique_ptr<RegistryStore> QtRegistryStoreOpener::open() {
    Location where{m_organisation, m_application, m_path};
    // Opened just for its status and dropped on return; the store receives the location, not this
    // object, and may therefore move to another thread.
    const auto settings = openSettings(where);
    if (settings->status() == QSettings::AccessError) {
        throw std::runtime_error("Can't read " + describe(*settings));
    }
    if (settings->status() == QSettings::FormatError) {
        throw std::runtime_error(describe(*settings) + " is not a valid settings file");
    }
    return std::make_unique<QtRegistryStore>(std::move(where));
}

} // namespace tabulon
