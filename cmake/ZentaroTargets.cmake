# SPDX-License-Identifier: GPL-3.0-or-later
# One helper for each kind of target, so that every target of the project gets the same warnings and sees
# the headers of the layers it links and no others.

# The project's warnings, on the target's own sources only: generated Qt code and other libraries are not
# held to them. As errors only for developers and CI (ZENTARO_WERROR), so that a distribution's newer
# compiler with new warnings still builds a release.
function(zentaro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast)
  if(ZENTARO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    # GCC 12 inlines std::string at -O3 and then warns about overlapping copies and uninitialised members
    # that cannot happen (in tables of rows holding strings, say); they stay visible but do not stop a build.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict -Wno-error=maybe-uninitialized)
    endif()
  endif()
endfunction()

# Makes the headers of `folder` (relative to the source root) reachable as "<folder>/Name.h" from the
# target and, PUBLIC, from what links it. Each folder has an include root of its own that holds only that
# folder, so including a header of a layer the target does not link fails to compile.
function(zentaro_headers target visibility folder)
  string(REPLACE "/" "-" root_name "${folder}")
  set(root ${PROJECT_BINARY_DIR}/include/${root_name})
  set(link ${root}/${folder})
  if(NOT IS_SYMLINK ${link})
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} ${visibility} ${root})
endfunction()

# A static library of one layer: the code of `FOLDER`, built on LIBRARIES (public) and PRIVATE_LIBRARIES.
function(zentaro_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LIBRARIES;PRIVATE_LIBRARIES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  zentaro_layer(${name} ${ARG_FOLDER})
  target_link_libraries(${name} PUBLIC ${ARG_LIBRARIES} PRIVATE ${ARG_PRIVATE_LIBRARIES})
endfunction()

# What every library of a layer gets, including a QML module made by qt_add_qml_module: the warnings, its
# folder's headers for whoever links it, and quiet for the code qmlcachegen and qmltyperegistrar generate.
function(zentaro_layer target folder)
  zentaro_warnings(${target})
  zentaro_headers(${target} PUBLIC ${folder})
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "qmlcache|qmltyperegistrations|_autogen")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES
        COMPILE_OPTIONS "-Wno-shadow;-Wno-old-style-cast;-Wno-pedantic;-Wno-unused-parameter;-Wno-unused-variable")
    endif()
  endforeach()
endfunction()

# A program of `FOLDER` (under deliverables/, say), installed by its folder's own rules.
function(zentaro_program name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zentaro_warnings(${name})
  zentaro_headers(${name} PRIVATE ${ARG_FOLDER})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
endfunction()

# A test program: its sources reach the tests' own helpers as "tests/…".
function(zentaro_test_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zentaro_warnings(${name})
  zentaro_headers(${name} PRIVATE tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
endfunction()

# GoogleTest tests in plain C++, discovered one by one by CTest and labelled by layer.
function(zentaro_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
  zentaro_test_program(${name} SOURCES ${ARG_SOURCES}
    LIBRARIES ${ARG_LIBRARIES} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} PROPERTIES LABELS "${ARG_LABEL}" DISCOVERY_TIMEOUT 60)
endfunction()

# GoogleTest tests of Qt models: each test in a process of its own over a shared folder of its own, on the
# offscreen platform, with the test main of tests/support (which loads the QML modules in QML_PLUGINS).
function(zentaro_add_model_tests name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
  zentaro_test_program(${name} SOURCES ${ARG_SOURCES}
    LIBRARIES ${ARG_LIBRARIES} model_test_main test_sessions Qt6::Test GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  gtest_discover_tests(${name}
    PROPERTIES LABELS "${ARG_LABEL}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZENTARO_WIDGETS_PROGRAM=;ZENTARO_TODAY_PROGRAM="
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()

# Qt Quick tests of the real QML in `DIRECTORY`, offscreen with the CPU renderer; screenshots go to
# PICTURES. MAIN is the program's own main (a QuickTestSetup of tests/support).
function(zentaro_add_quick_tests name)
  cmake_parse_arguments(ARG "" "LABEL;MAIN;DIRECTORY;PICTURES" "SOURCES;LIBRARIES" ${ARGN})
  zentaro_test_program(${name}_tests SOURCES ${ARG_MAIN} ${ARG_SOURCES}
    LIBRARIES ${ARG_LIBRARIES} quick_test_support Qt6::QuickTest Qt6::Test)
  set_target_properties(${name}_tests PROPERTIES AUTOMOC ON)
  add_test(NAME ${name} COMMAND ${name}_tests -input ${ARG_DIRECTORY})
  set_tests_properties(${name} PROPERTIES
    LABELS "${ARG_LABEL}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;ZENTARO_SCREENSHOT_DIR=${ARG_PICTURES};ZENTARO_WIDGETS_PROGRAM=;ZENTARO_TODAY_PROGRAM=")
endfunction()

# A test program that starts the project's programs: each one's path as PROGRAM_PATH (vobrel-widgets:
# VOBREL_WIDGETS_PATH), and each built before the test.
function(zentaro_test_runs target)
  foreach(program IN LISTS ARGN)
    string(TOUPPER "${program}" name)
    string(REPLACE "-" "_" name "${name}")
    target_compile_definitions(${target} PRIVATE ${name}_PATH="$<TARGET_FILE:${program}>")
  endforeach()
  add_dependencies(${target} ${ARGN})
endfunction()
