# nelto_unit_layouts(<target> <data file> ...)
# Generates the image-layout header of each unit data file (named after the file's unit, in
# ${NELTO_GENERATED_DIR}/layout/) and makes <target> depend on them.
function(nelto_unit_layouts target)
  set(headers)
  foreach(didat ${ARGN})
    get_filename_component(abs ${didat} ABSOLUTE)
    file(READ ${abs} text LIMIT 4096)
    string(REGEX MATCH "unit *= *\"([^\"]+)\"" _ "${text}")
    if(NOT CMAKE_MATCH_1)
      message(FATAL_ERROR "${didat}: no unit name")
    endif()
    set(header ${NELTO_GENERATED_DIR}/layout/${CMAKE_MATCH_1}.h)
    add_custom_command(OUTPUT ${header}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${NELTO_GENERATED_DIR}/layout
      COMMAND didat_layout ${abs} ${header}
      DEPENDS ${abs} didat_layout
      COMMENT "Layout of ${CMAKE_MATCH_1}")
    list(APPEND headers ${header})
  endforeach()
  add_custom_target(${target}_layouts DEPENDS ${headers})
  add_dependencies(${target} ${target}_layouts)
  get_target_property(kind ${target} TYPE)
  if(NOT kind STREQUAL "UTILITY")
    target_include_directories(${target} PRIVATE ${NELTO_GENERATED_DIR})
  endif()
endfunction()
