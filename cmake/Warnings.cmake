# Project-wide warning and sanitizer flags, applied to every target defined after this file.
add_compile_options(-Wall -Wextra -Wpedantic)
# GCC 12 warns of an overlap in libstdc++'s own string copies that cannot happen, wherever its
# optimiser inlines them deeply enough (as a Release build does; GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(GLYPHDECK_WERROR)
  add_compile_options(-Werror)
endif()
if(GLYPHDECK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(GLYPHDECK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
