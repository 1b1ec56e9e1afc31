# The Windows side's installer and zip, the target windows_packages (make package-windows):
#   roadroute-<version>-windows-x64-setup.exe   NSIS, per machine, with an uninstaller
#   roadroute-<version>-windows-x64.zip         the same three files, for those who do not install
# Both take the program from window/roadroute.exe, the file of the target roadroute.

set(windows_program ${CMAKE_BINARY_DIR}/window/roadroute.exe)
set(windows_stage ${CMAKE_BINARY_DIR}/packaging/windows)
set(windows_package_name roadroute-${PROJECT_VERSION}-windows-x64)
set(windows_installer ${CMAKE_BINARY_DIR}/${windows_package_name}-setup.exe)
set(windows_zip ${CMAKE_BINARY_DIR}/${windows_package_name}.zip)

# Version information wants four numbers.
string(REGEX MATCHALL "[0-9]+" windows_version4 "${PROJECT_VERSION}.0.0.0")
list(SUBLIST windows_version4 0 4 windows_version4)
list(JOIN windows_version4 . windows_version4)

# The documents as Windows' Notepad reads them everywhere: CRLF, and a BOM before the readme's
# Chinese. Each is written only when its text changes.
function(windows_document source output prefix)
  file(READ ${source} text)
  file(CONFIGURE OUTPUT ${output} CONTENT "${prefix}${text}" @ONLY NEWLINE_STYLE CRLF)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()
string(ASCII 239 187 191 utf8_bom)
windows_document(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${windows_stage}/README.txt ${utf8_bom})
windows_document(${PROJECT_SOURCE_DIR}/LICENSE ${windows_stage}/LICENSE.txt "")

# What users get is the program without its debugging information, and the installer's icon is the
# program's own.
# Their rules depend on the program's file and, where the build has it, on its target, so that
# windows_packages builds the program first.
set(windows_program_depends ${windows_program} $<TARGET_NAME_IF_EXISTS:roadroute>)
add_custom_command(OUTPUT ${windows_stage}/roadroute.exe
  COMMAND ${CMAKE_STRIP} -o ${windows_stage}/roadroute.exe ${windows_program}
  DEPENDS ${windows_program_depends}
  VERBATIM)
add_custom_command(OUTPUT ${windows_stage}/roadroute.ico
  COMMAND wrestool --extract --type=group_icon --output=${windows_stage}/roadroute.ico
    ${windows_program}
  DEPENDS ${windows_program_depends}
  VERBATIM)

set(windows_files ${windows_stage}/roadroute.exe ${windows_stage}/README.txt
  ${windows_stage}/LICENSE.txt)
# NSIS's warnings are errors where the compilers' are; where they are not, the switch is no
# argument at all (COMMAND_EXPAND_LISTS), not an empty one, which makensis takes for its script.
add_custom_command(OUTPUT ${windows_installer}
  COMMAND makensis -V2 $<$<BOOL:${CMAKE_COMPILE_WARNING_AS_ERROR}>:-WX> -INPUTCHARSET UTF8
    -DVERSION=${PROJECT_VERSION} -DVERSION4=${windows_version4}
    -DPROGRAM=${windows_stage}/roadroute.exe -DDOCUMENTS=${windows_stage}
    -DICON=${windows_stage}/roadroute.ico
    -DOUTFILE=${windows_installer} ${CMAKE_CURRENT_LIST_DIR}/roadroute.nsi
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/roadroute.nsi ${windows_files} ${windows_stage}/roadroute.ico
  VERBATIM COMMAND_EXPAND_LISTS)
add_custom_command(OUTPUT ${windows_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${windows_zip}
  COMMAND zip -q -X -j ${windows_zip} ${windows_files}
  DEPENDS ${windows_files}
  VERBATIM)
add_custom_target(windows_packages DEPENDS ${windows_installer} ${windows_zip})
