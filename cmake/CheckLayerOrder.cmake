# Checks the include order of the source folders: a file includes only from its own folder and
# the folders below it, and a widget-free file (outside any ui/ folder) never includes a ui/
# header. Run as: cmake -DSOURCE_DIR=<src> -P CheckLayerOrder.cmake
#
# The layers, bottom to top. app/ and cli/ hold the programs and may include anything.
set(layers core storage model import views service shell)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  list(FIND layers "${folder}" own_rank)
  if(own_rank EQUAL -1)
    continue()
  endif()
  set(widget_free TRUE)
  if(file MATCHES "/ui/")
    set(widget_free FALSE)
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" target_folder "${target}")
    list(FIND layers "${target_folder}" target_rank)
    if(NOT target_rank EQUAL -1 AND target_rank GREATER own_rank)
      string(APPEND faults "  ${file}: includes \"${target}\" from a higher folder\n")
    endif()
    if(widget_free AND target MATCHES "/ui/")
      string(APPEND faults "  ${file}: a widget-free file includes the widget header \"${target}\"\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the folder order (${layers}):\n${faults}")
endif()
list(LENGTH files count)
message(STATUS "Folder order holds in ${count} files")
