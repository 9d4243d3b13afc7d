# Runs siftcheck once and compares its exit status and output.
#   cmake -DSIFTCHECK=exe -DARGS="a|b" -DRC=n [-DOUT_FILE=f | -DOUT_MATCH=re] [-DERR_MATCH=re] -P expect.cmake
# ARGS separates the arguments with "|"; with neither OUT_FILE nor OUT_MATCH
# the run must print nothing on its standard output.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${SIFTCHECK} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)

set(failed "")
if(NOT rc STREQUAL RC)
  string(APPEND failed "exit status ${rc}, expected ${RC}\n")
endif()
if(DEFINED OUT_FILE)
  file(READ ${OUT_FILE} want)
  if(NOT out STREQUAL want)
    string(APPEND failed "output differs from ${OUT_FILE}\n")
  endif()
elseif(DEFINED OUT_MATCH)
  if(NOT out MATCHES "${OUT_MATCH}")
    string(APPEND failed "output does not match: ${OUT_MATCH}\n")
  endif()
elseif(NOT out STREQUAL "")
  string(APPEND failed "output expected to be empty\n")
endif()
if(DEFINED ERR_MATCH AND NOT err MATCHES "${ERR_MATCH}")
  string(APPEND failed "error output does not match: ${ERR_MATCH}\n")
endif()

if(failed)
  message(FATAL_ERROR "siftcheck ${ARGS}\n${failed}--- output:\n${out}--- error output:\n${err}")
endif()
