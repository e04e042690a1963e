# The asset tool refuses bad content: a pool index given twice, a text table without English.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(case dup_pool bad_table)
  add_test(NAME asset_tool_refuses_${case}
           COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/assets.py
                   --content ${CMAKE_SOURCE_DIR}/tests/tools/${case}
                   --assets-out ${CMAKE_BINARY_DIR}/asset-tool-test/${case}/assets
                   --cpp-out ${CMAKE_BINARY_DIR}/asset-tool-test/${case}/cpp)
endforeach()
set_tests_properties(asset_tool_refuses_dup_pool PROPERTIES PASS_REGULAR_EXPRESSION "duplicate pool index 5")
set_tests_properties(asset_tool_refuses_bad_table PROPERTIES PASS_REGULAR_EXPRESSION "0 included")
