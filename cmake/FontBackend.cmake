# Which of Qt's font APIs the fonts layer is built on (platform/fonts/CMakeLists.txt):
#   private  Qt's private font database, for speed; checked against Qt 6.4 only.
#   public   Qt's and fontconfig's public API, for any Qt 6.
#   auto     private where Qt is 6.4.x and its private headers are there, else public.
set(GLYPHDECK_QT_FONT_BACKEND auto CACHE STRING "Qt font backend: auto, private or public")
set_property(CACHE GLYPHDECK_QT_FONT_BACKEND PROPERTY STRINGS auto private public)

# Debian 12 defines Qt6::GuiPrivate whether or not qt6-base-private-dev is installed, so the
# headers themselves are looked for.
function(glyphdeck_qt_private_headers_found result)
  set(${result} FALSE PARENT_SCOPE)
  if(NOT TARGET Qt6::GuiPrivate)
    return()
  endif()
  get_target_property(folders Qt6::GuiPrivate INTERFACE_INCLUDE_DIRECTORIES)
  foreach(folder IN LISTS folders)
    if(EXISTS "${folder}/QtGui/private/qfontdatabase_p.h")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(glyphdeck_choose_font_backend)
  set(backend ${GLYPHDECK_QT_FONT_BACKEND})
  if(NOT backend MATCHES "^(auto|private|public)$")
    message(FATAL_ERROR
      "GLYPHDECK_QT_FONT_BACKEND is '${backend}'; it takes auto, private or public.")
  endif()
  set(why "")
  if(NOT Qt6Gui_VERSION VERSION_GREATER_EQUAL 6.4 OR NOT Qt6Gui_VERSION VERSION_LESS 6.5)
    set(why "the private backend is checked against Qt 6.4 only, and this is Qt ${Qt6Gui_VERSION}")
  else()
    glyphdeck_qt_private_headers_found(headers)
    if(NOT headers)
      set(why "Qt's private headers (Qt6::GuiPrivate, qt6-base-private-dev on Debian) are missing")
    endif()
  endif()
  if(backend STREQUAL "private" AND why)
    message(FATAL_ERROR "GLYPHDECK_QT_FONT_BACKEND=private cannot be built: ${why}. "
      "Configure with -DGLYPHDECK_QT_FONT_BACKEND=public (or auto).")
  endif()
  if(backend STREQUAL "auto")
    if(why)
      set(backend public)
      message(STATUS "Glyphdeck font backend: public (${why})")
    else()
      set(backend private)
      message(STATUS "Glyphdeck font backend: private (Qt ${Qt6Gui_VERSION} with its private headers)")
    endif()
  else()
    message(STATUS "Glyphdeck font backend: ${backend}")
  endif()
  # Cached too, for the benchmarks to name in their lines.
  set(GLYPHDECK_FONT_BACKEND ${backend} CACHE INTERNAL "The font backend built")
  set(GLYPHDECK_FONT_BACKEND ${backend} PARENT_SCOPE)
endfunction()
