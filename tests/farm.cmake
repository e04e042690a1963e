# game-host plays the farm: the factory panel from a drag to a product collected into the barn.
game_host_script(host_farm_factory farm_factory.txt
  PASS "taken by FarmLayerFactory/[^\n]*/Node_Product0\n.*farm: level 0 exp 0 cash 90 barn 0/20\nfactory 0: queue 0 -1 .*farm: level 0 exp 0 cash 90 barn 0/20\nfactory 0: queue -1 -1 start 0 storage 0 -1 .*> kill.*farm: level 0 exp 0 cash 90 barn 1/20\nfactory 0: queue -1 -1 start 0 storage -1 .*barn: 0x1")
