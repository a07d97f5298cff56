/*
 * Answers three questions about the machine from Linux sources: a hashed machine-id, a locale name
 * and a description of the system. The locale variables are copied at construction, while the
 * files and uname are read anew on each call. A source that is absent mostly gives an empty or
 * shorter text; a machine-id that exists but can't be read or is malformed throws.
 */
#include "linux_system_identity.h"

#include "text/os_description.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <cstdlib>
#include <stdexcept>
#include <sys/utsname.h>

namespace tabulon {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::string localeNameFromEnvironment(std::string_view lcAll, std::string_view lcMessages,
                                      std::string_view lang) {
    std::string_view name = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    // Cuts at the first dot or at sign: "de_DE.UTF-8" and "de_DE@euro" both become "de_DE".
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return "en-US";
    }
    const QLocale locale(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    QString known = locale.name();
    const qsizetype cut = known.indexOf(QLatin1Char('_'));
    // For a name it doesn't know Qt gives the C locale, whose name has no underscore to replace.
    if (locale.language() == QLocale::C || cut < 0) {
        return "xx";
    }
    // Qt falls back to another country ("de_XX" reads as de_DE): then the locale is unknown.
    const std::size_t separator = name.find('_');
    // A name without a country skips this test and takes the country Qt picks: "de" becomes
    // "de_DE" and ends as "de-DE".
    if (separator != std::string_view::npos &&
        known.mid(cut + 1).toStdString() != name.substr(separator + 1)) {
        return "xx";
    }
    known[cut] = QLatin1Char('-');
    return known.toStdString();
}

// Later changes to the environment have no effect, and UserLocaleName never calls getenv while
// another thread may be changing it.
LinuxSystemIdentity::LinuxSystemIdentity()
    : m_sources{.lcAll = environment("LC_ALL"),
                .lcMessages = environment("LC_MESSAGES"),
                .lang = environment("LANG")} {}

LinuxSystemIdentity::LinuxSystemIdentity(Sources sources) : m_sources(std::move(sources)) {}

std::string LinuxSystemIdentity::ReadMachineGuid() {
    QFile file(QString::fromStdString(m_sources.machineIdFile));
    if (!file.exists()) {
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Can't read " + m_sources.machineIdFile + ": " +
                                 file.errorString().toStdString());
    }
    const std::string machineId = file.readAll().trimmed().toStdString();
    // "uninitialized" marks an id that the first boot has not committed yet.
    if (machineId.empty() || machineId == "uninitialized") {
        return {};
    }
    return appSpecificMachineGuid(machineId);
}

std::string LinuxSystemIdentity::UserLocaleName() {
    return localeNameFromEnvironment(m_sources.lcAll, m_sources.lcMessages, m_sources.lang);
}

std::string LinuxSystemIdentity::OsDescription() {
    std::string name;
    for (const auto& path : m_sources.osReleaseFiles) {
        QFile file(QString::fromStdString(path));
        // A file that can't be opened, or one that yields no name, leaves `name` empty and the
        // loop tries the next path.
        if (file.open(QIODevice::ReadOnly)) {
            name = prettyNameFromOsRelease(file.readAll().toStdString());
        }
        if (!name.empty()) {
            break;
        }
    }
    utsname system{};
    if (::uname(&system) != 0) {
        return formatOsDescription(name, {}, {});
    }
    return formatOsDescription(name, system.release, system.machine);
}

} // namespace tabulon
