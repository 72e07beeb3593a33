# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all): stack
# protector and clash protection, fortified libc calls, checked format strings, and a
# read-only relocation table bound at start-up. A sanitizer build goes without: the
# sanitizers replace the libc calls that fortification would check, and need no relro.
option(TALLYHAND_HARDENING "Build with the distribution's hardening flags" ON)

set(TALLYHAND_HARDENED OFF)
if(NOT TALLYHAND_HARDENING OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  return()
endif()
set(TALLYHAND_HARDENED ON)

include(CheckCXXCompilerFlag)
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "TALLYHAND_HAS${flag}" supported)
  check_cxx_compiler_flag(${flag} ${supported})
  if(${supported})
    add_compile_options(${flag})
  endif()
endforeach()
# Fortification needs the optimiser: a debug build would only get glibc's warning.
add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)
