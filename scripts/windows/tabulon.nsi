; The Windows installer. package.sh passes VERSION, STAGE (the installed program folder, whose
; files files.nsh and unfiles.nsh list) and OUTFILE.
; A 64-bit installer for the 64-bit program, which also runs where only 64-bit Wine is.
Target amd64-unicode
!include "MUI2.nsh"

!define COMPANY "BRELLAX"
!define PRODUCT "Tabulon"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${COMPANY}_${PRODUCT}"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!insertmacro MUI_PAGE_LICENSE "${STAGE}\license.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tabulon" SecProgram
    SectionIn RO
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    !include "files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\tabulon.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tabulon.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: a settings file that the program made beside itself
; stays, and so does the folder that holds it.
Section "un.Tabulon" UnSecProgram
    SectionIn RO
    SetShellVarContext all
    !include "unfiles.nsh"
    Delete "$INSTDIR\uninstall.exe"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

; The learner's settings, history and update-check values, removed only when asked for.
Section /o "un.My settings and practice history" UnSecLearnerFiles
    SetShellVarContext current
    Delete "$INSTDIR\settings.ini"
    RMDir "$INSTDIR"
    RMDir /r "$APPDATA\${COMPANY}\${PRODUCT}"
    RMDir "$APPDATA\${COMPANY}"
    RMDir /r "$LOCALAPPDATA\${COMPANY}\${PRODUCT}"
    RMDir "$LOCALAPPDATA\${COMPANY}"
    DeleteRegKey HKCU "Software\${COMPANY}\${PRODUCT}"
    DeleteRegKey /ifempty HKCU "Software\${COMPANY}"
SectionEnd
