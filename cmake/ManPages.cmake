# SPDX-License-Identifier: GPL-3.0-or-later
# Man pages are installed compressed, as distributions ship them; `man` reads them either way.
find_program(ZENTARO_GZIP gzip REQUIRED)

# Compresses PAGE (a page beside the calling CMakeLists.txt, its section its file name's extension) at build
# time and installs it in that section.
function(zentaro_install_man_page page)
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE "^.*\\.([1-9])$" "\\1" section ${name})
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${page} ${copy}
    COMMAND ${ZENTARO_GZIP} -9nf ${copy}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${page}
    VERBATIM)
  add_custom_target(man-page-${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
