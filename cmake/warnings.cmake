# The warnings our own code builds with. Qt's headers come in as system includes, so only our
# sources are held to them. The test script turns TALLYHAND_WARNINGS_AS_ERRORS on, so that a
# change bringing a warning fails the checks; a developer's build only shows it.
option(TALLYHAND_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion)
if(TALLYHAND_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
