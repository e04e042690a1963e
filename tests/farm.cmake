# game-host plays the farm: the factory panel from a drag to a product collected into the barn.
add_test(NAME host_farm_factory
         COMMAND $<TARGET_FILE:game-host> --data ${CMAKE_BINARY_DIR}/host-farm-factory-data --seed 7
                 --now "2026-06-15 12:00:00" --script ${CMAKE_SOURCE_DIR}/tests/host_scripts/farm_factory.txt)
set_tests_properties(host_farm_factory PROPERTIES TIMEOUT 120
  FAIL_REGULAR_EXPRESSION "error:"
  PASS_REGULAR_EXPRESSION "farm: level 0 exp 0 cash 90 barn 0/20\nfactory 0: queue 0 -1 .*farm: level 0 exp 0 cash 90 barn 0/20\nfactory 0: queue -1 -1 start 0 storage 0 -1 .*farm: level 0 exp 0 cash 90 barn 1/20\nfactory 0: queue -1 -1 start 0 storage -1 .*barn: 0x1.*> restart.*farm: level 0 exp 0 cash 90 barn 1/20")
