; The Windows installer: the program, its readme and licence into Program Files for every user of
; the machine, a Start-menu entry, and an uninstaller that Windows' list of installed apps offers.
; packaging/windows/windows.cmake builds it and defines VERSION (the project's), VERSION4 (the same
; in four numbers, as version information wants it), PROGRAM (the stripped .exe), DOCUMENTS (the
; folder of README.txt and LICENSE.txt), ICON (the program's own icon) and OUTFILE.
Unicode true
; The program is x64 alone; the x86 stub would crash under wine64, where its tests run.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
; Program Files, the machine's Start menu and HKLM need an administrator.
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh

!define PRODUCT "路徑搜尋 (Road Route)"
!define PUBLISHER "The Road Route developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\RoadRoute"
!define SHORTCUT "$SMPROGRAMS\${PRODUCT}.lnk"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Road Route"
; A new version goes where the last one is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" InstallLocation

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\roadroute.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer speaks the user's language when it is one of these, and English otherwise.
!insertmacro MUI_LANGUAGE English
!insertmacro MUI_LANGUAGE TradChinese

LangString Summary ${LANG_ENGLISH} "Find a route between two roads and its total distance"
LangString Summary ${LANG_TRADCHINESE} "搜尋兩條道路之間的路徑與總距離"

LangString ProgramRunning ${LANG_ENGLISH} "${PRODUCT} is running. Close it, then choose Retry to go on, or Cancel to stop."
LangString ProgramRunning ${LANG_TRADCHINESE} "${PRODUCT} 正在執行。請先關閉它，再按「重試」繼續，或按「取消」停止。"

VIProductVersion ${VERSION4}
VIFileVersion ${VERSION4}
VIAddVersionKey /LANG=${LANG_ENGLISH} ProductName "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} FileDescription "Road Route setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} LegalCopyright "Copyright 2026 ${PUBLISHER}, MIT licence"
VIAddVersionKey /LANG=${LANG_ENGLISH} FileVersion ${VERSION}
VIAddVersionKey /LANG=${LANG_ENGLISH} ProductVersion ${VERSION}
VIAddVersionKey /LANG=${LANG_TRADCHINESE} ProductName "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_TRADCHINESE} FileDescription "路徑搜尋安裝程式"
VIAddVersionKey /LANG=${LANG_TRADCHINESE} CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_TRADCHINESE} LegalCopyright "Copyright 2026 ${PUBLISHER}，MIT 授權"
VIAddVersionKey /LANG=${LANG_TRADCHINESE} FileVersion ${VERSION}
VIAddVersionKey /LANG=${LANG_TRADCHINESE} ProductVersion ${VERSION}

; Windows keeps a running program's file open, so that it can be neither replaced nor removed: the
; installer and the uninstaller ask for the program to be closed before they change anything, and a
; silent run stops at once with status 2, having changed nothing.
!macro CloseRunningProgram un
  Function ${un}CloseRunningProgram
    retry:
      IfFileExists "$INSTDIR\roadroute.exe" 0 closed
      ClearErrors
      FileOpen $0 "$INSTDIR\roadroute.exe" a
      IfErrors running
      FileClose $0
      Goto closed
    running:
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ProgramRunning)" /SD IDCANCEL IDRETRY retry
      SetErrorLevel 2
      Quit
    closed:
  FunctionEnd
!macroend
!insertmacro CloseRunningProgram ""
!insertmacro CloseRunningProgram "un."

; What the uninstaller removes is exactly what this section makes.
Section
  Call CloseRunningProgram
  SetRegView 64
  SetShellVarContext all
  SetOutPath $INSTDIR
  File "${PROGRAM}"
  File "${DOCUMENTS}/README.txt"
  File "${DOCUMENTS}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\roadroute.exe" "" "$INSTDIR\roadroute.exe" 0 \
    SW_SHOWNORMAL "" "$(Summary)"

  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayName "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayVersion ${VERSION}
  WriteRegStr HKLM "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\roadroute.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" InstallLocation $INSTDIR
  WriteRegStr HKLM "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" NoRepair 1
  ${GetSize} $INSTDIR "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

; Only the folder's own files go, and the folder itself only when that leaves it empty: the user may
; have chosen a folder that holds other things.
Section Uninstall
  Call un.CloseRunningProgram
  SetRegView 64
  SetShellVarContext all
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\roadroute.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  ; Run in place (_?=), the uninstaller cannot delete its own file while it runs: Windows does, and
  ; then the folder, at the next start.
  Delete /REBOOTOK "$INSTDIR\uninstall.exe"
  RMDir /REBOOTOK $INSTDIR
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
