# Includes name a header by its path from the top of the tree ("model/iFont.h"), yet a target
# reaches only the folders of the layers it links: each folder has an include folder of its own
# in the build tree, which holds a link to that folder alone.
#
#   glyphdeck_layer_folder(<target> <PUBLIC|PRIVATE|INTERFACE> <folder>)
function(glyphdeck_layer_folder target scope folder)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(REMOVE ${link})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()
