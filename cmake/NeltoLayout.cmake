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

# nelto_layout_family(<target> <family> <reference data file> <data file or glob> ...)
# One layout header, layout/<family>.h, for units whose data files differ only in names: the
# reference file's layout under its names as namespace layout::<family>, and a namespace
# layout::<unit> using it for every unit. didat_layout checks every file against the reference
# item by item and stops the build at the first that lies otherwise. The members' absolute paths
# are added to the global property NELTO_LAYOUT_FAMILY_MEMBERS (they get no header of their own).
function(nelto_layout_family target family reference)
  get_filename_component(reference ${reference} ABSOLUTE)
  set(members)
  foreach(pattern ${ARGN})
    file(GLOB matched CONFIGURE_DEPENDS ${pattern})
    if(NOT matched)
      message(FATAL_ERROR "layout family ${family}: no data file matches ${pattern}")
    endif()
    list(APPEND members ${matched})
  endforeach()
  list(REMOVE_ITEM members ${reference})
  list(REMOVE_DUPLICATES members)
  list(SORT members)
  set(header ${NELTO_GENERATED_DIR}/layout/${family}.h)
  add_custom_command(OUTPUT ${header}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${NELTO_GENERATED_DIR}/layout
    COMMAND didat_layout --family ${family} ${header} ${reference} ${members}
    DEPENDS ${reference} ${members} didat_layout
    COMMENT "Layout of the unit family ${family}")
  add_custom_target(${target}_family_${family} DEPENDS ${header})
  add_dependencies(${target} ${target}_family_${family})
  set_property(GLOBAL APPEND PROPERTY NELTO_LAYOUT_FAMILY_MEMBERS ${reference} ${members})
endfunction()

# nelto_compiled_layouts(<library> <data file> ...)
# An object library holding the layouts of the data files, as didat_layout writes them from the
# files the program is built with. A program that links it refuses, as a data-file error, a data
# file whose layout differs from the one its unit's code was compiled against, and (the list
# being the program's whole set) a data file of a unit the program was built without.
function(nelto_compiled_layouts library)
  set(directory ${NELTO_GENERATED_DIR}/compiled_layouts)
  set(list ${directory}/${library}.list)
  set(source ${directory}/${library}.cpp)
  set(files)
  foreach(didat ${ARGN})
    get_filename_component(abs ${didat} ABSOLUTE)
    list(APPEND files ${abs})
  endforeach()
  list(SORT files)
  string(REPLACE ";" "\n" text "${files}")
  file(CONFIGURE OUTPUT ${list} CONTENT "${text}\n")
  add_custom_command(OUTPUT ${source}
    COMMAND didat_layout --compiled-layouts ${source} @${list}
    DEPENDS ${files} ${list} didat_layout
    COMMENT "Compiled layouts of ${library}")
  add_library(${library} OBJECT ${source})
  target_include_directories(${library} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${library} PRIVATE nelto_engine)
endfunction()
