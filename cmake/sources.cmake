# Sources are found by folder so that adding a file needs no edit here.
# Logic and platform code go to kaskel_core (no QtWidgets); shared widgets
# (src/ui) and windows (src/<feature>/windows) go to kaskel_gui; the embedded
# demo server (src/demoserver) is a library of its own.
function(kaskel_collect out_core out_gui out_demo)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.h")
  set(core "")
  set(gui "")
  set(demo "")
  foreach(f IN LISTS all)
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${f}")
    if(rel STREQUAL "main.cpp")
      continue()
    elseif(rel MATCHES "^demoserver/")
      list(APPEND demo "${f}")
    elseif(rel MATCHES "^ui/" OR rel MATCHES "^[a-z]+/windows/")
      list(APPEND gui "${f}")
    else()
      list(APPEND core "${f}")
    endif()
  endforeach()
  set(${out_core} "${core}" PARENT_SCOPE)
  set(${out_gui} "${gui}" PARENT_SCOPE)
  set(${out_demo} "${demo}" PARENT_SCOPE)
endfunction()

# One test executable per folder below tests/, holding every tst_*.cpp there.
function(kaskel_add_test_folder folder)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp"
                                      "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h")
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "tst_${folder}")
  add_executable(${name} ${sources} "${CMAKE_CURRENT_SOURCE_DIR}/support/testmain.cpp")
  target_link_libraries(${name} PRIVATE kaskel_gui kaskel_demoserver kaskel_testsupport Qt6::Test)
  add_test(NAME ${folder} COMMAND ${name})
  set_tests_properties(${folder} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KASKEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 900)
endfunction()
