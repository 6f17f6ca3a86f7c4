# Layout headers for every unit data file under vesk/ (one per unit family, one per other unit),
# and model libraries built from globs.

file(GLOB_RECURSE NELTO_ALL_DIDAT CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/vesk/*.didat)
set(NELTO_PROGRAM_DIDAT ${NELTO_ALL_DIDAT})  # every unit's data file, family members included
add_library(nelto_layout_headers INTERFACE)
target_include_directories(nelto_layout_headers INTERFACE ${NELTO_GENERATED_DIR})
if(NELTO_ALL_DIDAT)
  add_custom_target(nelto_layouts_target)
  include(cmake/NeltoLayoutFamilies.cmake)
  get_property(family_members GLOBAL PROPERTY NELTO_LAYOUT_FAMILY_MEMBERS)
  list(REMOVE_ITEM NELTO_ALL_DIDAT ${family_members})
  nelto_unit_layouts(nelto_layouts_target ${NELTO_ALL_DIDAT})
  add_dependencies(nelto_layout_headers nelto_layouts_target)
endif()

# nelto_model_library(<name> <directory>): a static library of every .cpp below <directory>,
# with the layout headers and the standard packages; nothing when the directory has no code.
function(nelto_model_library name directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${NELTO_GENERATED_DIR})
  target_link_libraries(${name} PUBLIC nelto_engine nelto_stdpkg nelto_package_images nelto_layout_headers)
  if(TARGET nelto_layouts_target)
    add_dependencies(${name} nelto_layouts_target)
  endif()
endfunction()
