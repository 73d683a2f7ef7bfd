# Debian's hardening flags (dpkg-buildflags with hardening=+all) for release builds: fortified
# C library calls, stack protector, format checks, position-independent executables, and
# read-only relocations resolved at load time (relro, bindnow). Not with the sanitizers,
# which bring their own checks and do not go with fortify.
if(NOT GLYPHDECK_SANITIZE AND NOT GLYPHDECK_FUZZ)
  set(release_configs "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options(
    "$<${release_configs}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
    "$<${release_configs}:-fstack-protector-strong;-Wformat;-Werror=format-security>")
  add_link_options("$<${release_configs}:LINKER:-z,relro;LINKER:-z,now>")
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
endif()
