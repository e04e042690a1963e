# game_host_script(<name> <script under tests/host_scripts> [PASS <regex>] [ARGS <game-host options>…])
# A CTest that plays a runner script from a fresh data folder (--seed 7, --now 2026-06-15 12:00:00).
# It fails on a non-zero exit status, any "error:" line or a "missing picture" / "missing from catalog"
# line, and, with PASS, when the output does not
# match the regex.
function(game_host_script name script)
  cmake_parse_arguments(ARG "" "PASS" "ARGS" ${ARGN})
  add_test(NAME ${name}
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/host/run_script.sh $<TARGET_FILE:game-host>
                   ${CMAKE_BINARY_DIR}/host-data/${name} ${CMAKE_SOURCE_DIR}/tests/host_scripts/${script} ${ARG_ARGS})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300 FAIL_REGULAR_EXPRESSION "HOST SCRIPT FAILED")
  if(ARG_PASS)
    set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${ARG_PASS}")
  endif()
endfunction()
