# The environment every test starts from, whatever the shell that runs
# ctest (or dpkg-buildpackage) has set: the C.UTF-8 locale through LANG,
# with no LC_* category, LANGUAGE or LOCPATH of the caller's left to outrank
# it, and none of the caller's Qt or input-method settings. A test about a
# locale, a scale or a font sets that itself, in its ENVIRONMENT property or
# in its fixture; a variable a test's ENVIRONMENT names is left as it sets it.

set(QUANTIVO_TEST_LOCALE C.UTF-8)
set(QUANTIVO_TEST_UNSET_VARIABLES
  LC_ALL LC_ADDRESS LC_COLLATE LC_CTYPE LC_IDENTIFICATION LC_MEASUREMENT
  LC_MESSAGES LC_MONETARY LC_NAME LC_NUMERIC LC_PAPER LC_TELEPHONE LC_TIME
  LANGUAGE LOCPATH
  QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING
  QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI QT_STYLE_OVERRIDE
  QT_QPA_PLATFORMTHEME QT_IM_MODULE XMODIFIERS GTK_IM_MODULE
  QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_QUICK_CONTROLS_STYLE)

# The ENVIRONMENT_MODIFICATION entries for a test whose ENVIRONMENT is
# `environment`.
function(quantivo_test_environment_entries out environment)
  set(named "")
  foreach(assignment IN LISTS environment)
    string(REGEX REPLACE "=.*" "" variable "${assignment}")
    list(APPEND named ${variable})
  endforeach()
  set(entries "")
  if(NOT "LANG" IN_LIST named)
    list(APPEND entries "LANG=set:${QUANTIVO_TEST_LOCALE}")
  endif()
  foreach(variable IN LISTS QUANTIVO_TEST_UNSET_VARIABLES)
    if(NOT variable IN_LIST named)
      list(APPEND entries "${variable}=unset:")
    endif()
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# Gives every test of the current directory that environment, once the
# directory has added them all: each CMakeLists.txt that adds tests calls
# this first. Tests added with add_test get the property at once; those
# that gtest_discover_tests finds when the suite is built get it from a
# script that ctest reads after theirs, through the list of names that
# each discovery leaves (TARGET_TESTS).
function(quantivo_test_environment_for_this_directory)
  cmake_language(DEFER CALL quantivo_apply_test_environment)
endfunction()

function(quantivo_apply_test_environment)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_property(environment TEST ${test} PROPERTY ENVIRONMENT)
    quantivo_test_environment_entries(entries "${environment}")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${entries})
  endforeach()

  quantivo_test_environment_entries(plain_entries "")
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  set(lines "")
  foreach(target IN LISTS targets)
    string(APPEND lines "if(${target}_TESTS)\n"
                        "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION \"${plain_entries}\")\n"
                        "endif()\n")
  endforeach()
  if(lines)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/quantivo_test_environment.cmake)
    file(WRITE ${script} "${lines}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()
