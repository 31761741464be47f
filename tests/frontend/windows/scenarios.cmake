# The driver's scenarios: each file scenarios/NAME.cpp is one, and defines
# scenario::NAME(). Adding a file adds the scenario, its table entry and its
# test tessaro_gui_NAME.
#   tessaro_scenarios(NAMES FILES)   the names and the files, sorted by name
function(tessaro_scenarios names_var files_var)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scenarios/*.cpp)
  set(names "")
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    # The name is a C++ function's and a test's.
    if(NOT name MATCHES "^[a-z][a-z0-9_]*$")
      message(FATAL_ERROR "${file}: a scenario's file name takes lower-case letters, digits and _")
    endif()
    list(APPEND names ${name})
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "No scenario in ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scenarios")
  endif()
  set(${names_var} ${names} PARENT_SCOPE)
  set(${files_var} ${files} PARENT_SCOPE)
endfunction()
