# Runs a command and checks both its exit code and what it writes (stdout and stderr):
#   cmake -DEXIT_CODE=1 -DOUTPUT=regex -P expect-exit.cmake program [arguments...]
# Everything after the script's own name is the command.
set(command)
set(first -1)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(first GREATER_EQUAL 0 AND index GREATER_EQUAL first)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "-P")
    math(EXPR first "${index} + 2")
  endif()
endforeach()

execute_process(COMMAND ${command} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT code STREQUAL EXIT_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}")
endif()
if(NOT out MATCHES "${OUTPUT}")
  message(FATAL_ERROR "the output does not match: ${OUTPUT}")
endif()
