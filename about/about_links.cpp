/*
 * Turns a host name and a program folder into the targets the dialog's link and menu open. Web
 * pages go to the shell opener as complete addresses, while the licence is a local file whose
 * presence is checked first.
 */
#include "about/about_links.h"

#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/shell_opener.h"
#include "text/translatable.h"

#include <filesystem>
#include <system_error>

namespace tabulon {

AboutLinks::AboutLinks(ShellOpener& shell, Messages& messages, std::string webHost,
                       std::string programFolder)
    : m_shell(shell), m_messages(messages), m_webHost(std::move(webHost)),
      m_programFolder(std::move(programFolder)) {}

std::string AboutLinks::homeAddress() const {
    return "https://" + m_webHost;
}

void AboutLinks::openHomePage() {
    m_shell.open(homeAddress());
}

void AboutLinks::openCredits() {
    m_shell.open("https://" + m_webHost + "/blog/credits-and-acknowledgements/");
}

void AboutLinks::openUninstallHelp() {
    // This page is served over plain HTTP.
    m_shell.open("http://" + m_webHost + "/blog/how-to-uninstall-brellax-software/");
}

void AboutLinks::openLicence() {
    std::string path = m_programFolder;
    // The empty test comes first because back() needs at least one character. A folder that
    // already ends in a separator does not get a second one.
    if (path.empty() || path.back() != kPathSeparator) {
        path += kPathSeparator;
    }
    path += "license.txt";
    // A link counts as the file it points to; a folder of that name does not.
    std::error_code error;
    // With an error code the check does not throw; a path that can't be examined gives false and
    // leads to the same message.
    if (std::filesystem::is_regular_file(path, error)) {
        m_shell.openTextFile(path);
    } else {
        m_messages.titled(MessageIcon::Error, TABULON_TR("tabulon", "License"),
                          TABULON_TR("tabulon", "File not found!"));
    }
}

} // namespace tabulon
