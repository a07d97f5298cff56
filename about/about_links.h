#pragma once

#include <string>

namespace tabulon {

class Messages;
class ShellOpener;

// What the About window's link label and its Info menu open.
class AboutLinks {
public:
    // `programFolder` is where "license.txt" lies, with or without a trailing separator.
    AboutLinks(ShellOpener& shell, Messages& messages, std::string webHost,
               std::string programFolder);

    // The link label's caption and hint.
    const std::string& hostName() const { return m_webHost; }
    std::string homeAddress() const;

    void openHomePage();
    void openCredits();
    void openUninstallHelp();
    // Shows "license.txt" in the user's text viewer, or says that it is missing.
    void openLicence();

private:
    ShellOpener& m_shell;
    Messages& m_messages;
    std::string m_webHost;
    std::string m_programFolder;
};

} // namespace tabulon
