# The kill sweep: one CTest a runner script, each step killed at several moments and found whole.
# One script: ctest -R kill_sweep_<script>, or tests/host/kill_sweep.py <game-host> <script> <work> [--only LINE].
find_package(Python3 COMPONENTS Interpreter REQUIRED)
file(GLOB KILL_SWEEP_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/host_scripts/*.txt)
foreach(script ${KILL_SWEEP_SCRIPTS})
  get_filename_component(stem ${script} NAME_WE)
  add_test(NAME kill_sweep_${stem}
           COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tests/host/kill_sweep.py --jobs 3
                   $<TARGET_FILE:game-host> ${script} ${CMAKE_BINARY_DIR}/host-data/kill-sweep/${stem})
  set_tests_properties(kill_sweep_${stem} PROPERTIES TIMEOUT 1200 PROCESSORS 3 FAIL_REGULAR_EXPRESSION "KILL SWEEP FAILED")
endforeach()
