# Checks the include order of the source folders: a file includes only from its own folder and
# the folders below it, and a widget-free file (outside any ui/ folder) never includes a ui/
# header. Run as: cmake -DSOURCE_DIR=<src> -P CheckLayerOrder.cmake
#
# views/ holds one folder per page family and views/common/ for what several of them share. A
# page folder includes only from itself, from views/common and from the layers below; a page
# never includes another page (shell alone knows every page). A header of views/common must be
# used by two pages or more (shell counting as one), or it belongs to the page that uses it.
#
# The layers, bottom to top. app/ and cli/ hold the programs and may include anything.
set(layers core storage model import views service shell)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# The page family of a path under views/ ("records" for views/records/ui/TFrameRecords.h);
# empty for a path outside views/.
function(page_of path out)
  set(page "")
  if(path MATCHES "^views/([^/]+)/")
    set(page "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${page}" PARENT_SCOPE)
endfunction()

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(faults "")
foreach(file IN LISTS files)
  string(REGEX MATCH "^[^/]+" folder "${file}")
  list(FIND layers "${folder}" own_rank)
  if(own_rank EQUAL -1)
    continue()
  endif()
  if(folder STREQUAL "views" AND NOT file MATCHES "^views/[^/]+/")
    string(APPEND faults "  ${file}: stands in views/ itself, outside a page folder or common/\n")
  endif()
  page_of("${file}" own_page)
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
    page_of("${target}" target_page)
    if(own_page AND target_page AND NOT target_page STREQUAL own_page
       AND NOT target_page STREQUAL "common")
      string(APPEND faults "  ${file}: includes \"${target}\" from another page (views/${target_page}); "
                           "move what both need to views/common\n")
    endif()
    # Who uses each shared header: the pages, and shell as one more.
    if(target_page STREQUAL "common")
      set(user "")
      if(own_page AND NOT own_page STREQUAL "common")
        set(user "${own_page}")
      elseif(folder STREQUAL "shell")
        set(user "shell")
      endif()
      if(user)
        string(MAKE_C_IDENTIFIER "${target}" key)
        list(APPEND "users_${key}" "${user}")
        list(REMOVE_DUPLICATES "users_${key}")
      endif()
    endif()
  endforeach()
endforeach()

# A common header counts the pages of the files that include it, and through a common header
# that includes it, the pages of that one's users too.
foreach(file IN LISTS files)
  if(NOT file MATCHES "^views/common/.*\\.h$")
    continue()
  endif()
  string(MAKE_C_IDENTIFIER "${file}" key)
  set(users ${users_${key}})
  foreach(other IN LISTS files)
    if(NOT other MATCHES "^views/common/.*\\.h$" OR other STREQUAL file)
      continue()
    endif()
    file(STRINGS "${SOURCE_DIR}/${other}" hit REGEX "#[ \t]*include[ \t]*\"${file}\"")
    if(hit)
      string(MAKE_C_IDENTIFIER "${other}" other_key)
      list(APPEND users ${users_${other_key}})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES users)
  list(LENGTH users count)
  if(count LESS 2)
    string(APPEND faults "  ${file}: shared in views/common but used only by \"${users}\"; "
                         "move it into that page's folder\n")
  endif()
endforeach()

if(faults)
  string(JOIN " < " order ${layers})
  message(FATAL_ERROR "Includes against the folder order (${order}; pages apart in views/):\n${faults}")
endif()
list(LENGTH files count)
message(STATUS "Folder order holds in ${count} files")
