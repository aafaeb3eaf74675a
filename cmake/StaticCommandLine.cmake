# SPDX-License-Identifier: GPL-3.0-or-later
# The command line starts in under half the time when it is one static position-independent program: no
# dynamic loader, none of ICU's and the C++ library's relocations to apply at each start. A program asks for
# it with the target property ZENTARO_STATIC_LINK; ICU and SQLite then come from their archives (ICU's data
# included) for that program only, and shared for everything else.
option(ZENTARO_STATIC_COMMAND_LINE "Link the zentaro command line statically (faster start, larger file)" ON)

# Sanitizers want their shared runtimes.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(ZENTARO_STATIC_COMMAND_LINE OFF)
endif()

if(ZENTARO_STATIC_COMMAND_LINE)
  find_library(ZENTARO_ICU_I18N_ARCHIVE NAMES libicui18n.a)
  find_library(ZENTARO_ICU_UC_ARCHIVE NAMES libicuuc.a)
  find_library(ZENTARO_ICU_DATA_ARCHIVE NAMES libicudata.a)
  find_library(ZENTARO_SQLITE_ARCHIVE NAMES libsqlite3.a)
  foreach(archive ZENTARO_ICU_I18N_ARCHIVE ZENTARO_ICU_UC_ARCHIVE ZENTARO_ICU_DATA_ARCHIVE ZENTARO_SQLITE_ARCHIVE)
    if(NOT ${archive})
      message(STATUS "No ${archive}: the command line is linked against the shared libraries")
      set(ZENTARO_STATIC_COMMAND_LINE OFF)
    endif()
  endforeach()
endif()

# True while linking a program that asked for static linking.
set(ZENTARO_LINKS_STATICALLY "$<BOOL:$<TARGET_PROPERTY:ZENTARO_STATIC_LINK>>")
set(ZENTARO_ICU_LIBRARIES
  "$<$<NOT:${ZENTARO_LINKS_STATICALLY}>:ICU::uc>"
  "$<$<NOT:${ZENTARO_LINKS_STATICALLY}>:ICU::i18n>"
  "$<${ZENTARO_LINKS_STATICALLY}:${ZENTARO_ICU_I18N_ARCHIVE}>"
  "$<${ZENTARO_LINKS_STATICALLY}:${ZENTARO_ICU_UC_ARCHIVE}>"
  "$<${ZENTARO_LINKS_STATICALLY}:${ZENTARO_ICU_DATA_ARCHIVE}>")
set(ZENTARO_SQLITE_LIBRARIES
  "$<$<NOT:${ZENTARO_LINKS_STATICALLY}>:SQLite::SQLite3>"
  "$<${ZENTARO_LINKS_STATICALLY}:${ZENTARO_SQLITE_ARCHIVE}>")

# Makes `target` one static position-independent program, when the archives are there.
function(zentaro_link_statically target)
  if(NOT ZENTARO_STATIC_COMMAND_LINE)
    return()
  endif()
  # A run path would make the start-up code look for a dynamic loader that is not there: it has no modules to
  # find anyway.
  set_target_properties(${target} PROPERTIES ZENTARO_STATIC_LINK ON SKIP_BUILD_RPATH ON INSTALL_RPATH "")
  target_link_options(${target} PRIVATE -static-pie -Wl,-z,pack-relative-relocs -Wl,--gc-sections)
endfunction()
