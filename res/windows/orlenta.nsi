; The Windows installer of Orlenta, made by scripts/package-windows.sh with makensis:
;   makensis -DVERSION=1.2.0 -DSTAGE=<folder with the program> -DOUTFILE=<installer.exe> orlenta.nsi
; Installs for the current user (no administrator rights needed), adds a Start-menu entry and an
; uninstaller. The entry starts the program in the user's own copy of the demo data
; (Documents\Orlenta), made once and never overwritten, as the Linux desktop entry does.
; A 64-bit installer: the program is 64-bit, and wine without its 32-bit part runs it too.
Target amd64-unicode
!include "MUI2.nsh"

Name "Orlenta ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Orlenta"
InstallDirRegKey HKCU "Software\Orlenta" "InstallDir"
RequestExecutionLevel user
SetCompressor /SOLID lzma

; The installer and the uninstaller carry the program's icon.
!define MUI_ICON "${__FILEDIR__}\orlenta.ico"
!define MUI_UNICON "${__FILEDIR__}\orlenta.ico"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orlenta"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The last page offers to start the program, in the user's copy of the demo data as the Start-menu
; entry does.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartOrlenta
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

LangString REMOVE_SETTINGS ${LANG_RUSSIAN} "Удалить и настройки Orlenta (последние файлы, значения диалогов, вид окна)?$\r$\n$\r$\nРасписания в папке Документы\Orlenta останутся в любом случае."
LangString REMOVE_SETTINGS ${LANG_ENGLISH} "Remove Orlenta's settings too (recent files, dialog values, window layout)?$\r$\n$\r$\nThe timetables in Documents\Orlenta stay either way."

Function StartOrlenta
  SetOutPath "$DOCUMENTS\Orlenta"
  Exec '"$INSTDIR\orlenta.exe"'
FunctionEnd

Section "Orlenta"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The working folder of the Start-menu entry: the user's copy of the demo data.
  IfFileExists "$DOCUMENTS\Orlenta\timetable.ini" +3 0
    CreateDirectory "$DOCUMENTS\Orlenta"
    CopyFiles /SILENT "$INSTDIR\demo\*.*" "$DOCUMENTS\Orlenta"

  SetOutPath "$DOCUMENTS\Orlenta"
  CreateDirectory "$SMPROGRAMS\Orlenta"
  CreateShortcut "$SMPROGRAMS\Orlenta\Orlenta.lnk" "$INSTDIR\orlenta.exe" "" "$INSTDIR\orlenta.exe" 0
  CreateShortcut "$SMPROGRAMS\Orlenta\Uninstall Orlenta.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKCU "Software\Orlenta" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Orlenta"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Orlenta"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orlenta.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; The user's timetables (Documents\Orlenta) stay; the program goes, its settings when the user says so.
Section "Uninstall"
  Delete "$SMPROGRAMS\Orlenta\Orlenta.lnk"
  Delete "$SMPROGRAMS\Orlenta\Uninstall Orlenta.lnk"
  RMDir "$SMPROGRAMS\Orlenta"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegValue HKCU "Software\Orlenta" "InstallDir"
  ; The program's settings (HKCU\Software\Orlenta\Orlenta) go only when the user agrees; a silent
  ; uninstall keeps them.
  MessageBox MB_YESNO|MB_ICONQUESTION "$(REMOVE_SETTINGS)" /SD IDNO IDNO keep_settings
    DeleteRegKey HKCU "Software\Orlenta"
  keep_settings:
  DeleteRegKey /ifempty HKCU "Software\Orlenta"
SectionEnd
