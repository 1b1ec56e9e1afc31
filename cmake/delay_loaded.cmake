# link_delay_loaded(TARGET DLL...): TARGET calls the functions of each DLL (gdiplus for gdiplus.dll)
# through an import library that loads the DLL at the first call instead of before the program
# starts. For DLLs the window needs only later, for a picture or a screen reader. The first call
# runs our own helper (target delay_load_helper, vcl/win32/delay_load_helper.cpp), linked after the
# import libraries so that it, not mingw-w64's, answers their calls.
function(link_delay_loaded target)
  foreach(dll IN LISTS ARGN)
    find_library(${dll}_import_library ${dll} REQUIRED)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/lib${dll}_delayed.a)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL}
        -DIMPORT_LIBRARY=${${dll}_import_library} -DDLL=${dll}.dll -DOUTPUT=${output}
        -P ${PROJECT_SOURCE_DIR}/cmake/delayed_import_library.cmake
      DEPENDS ${PROJECT_SOURCE_DIR}/cmake/delayed_import_library.cmake
      COMMENT "Making the delay-loaded import library of ${dll}.dll" VERBATIM)
    add_custom_target(${target}_${dll}_delayed DEPENDS ${output})
    add_dependencies(${target} ${target}_${dll}_delayed)
    target_link_libraries(${target} PRIVATE ${output})
  endforeach()
  target_link_libraries(${target} PRIVATE delay_load_helper)
endfunction()
