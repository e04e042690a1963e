# game-host plays the farm: the factory panel from a drag to a product collected into the barn.
game_host_script(host_farm_factory farm_factory.txt
  PASS "taken by FarmLayerFactory/[^\n]*/Node_Product0\n.*farm: level 0 exp 0 cash 90 barn 0/20\nfactory 0: queue 0 -1 .*farm: level 0 exp 0 cash 90 barn 0/20\nfactory 0: queue -1 -1 start 0 storage 0 -1 .*> kill.*farm: level 0 exp 0 cash 90 barn 1/20\nfactory 0: queue -1 -1 start 0 storage -1 .*barn: 0x1")
# From the farm's home icon: building panel, factory, collect-all, and a levelling delivery held for
# the level-up OK, then replaced.
game_host_script(host_farm_orders farm_orders.txt
  PASS "popup: FarmLayerFactories opened.*popup: FarmLayerFactory opened.*storage 0 -1 .*> kill.*farm: level 0 exp 15 cash 90 barn 1/20.*popup: FarmLayerOrders opened.*popup: FarmLayerLevelUp opened\n> advance 0.3\n> kill.*farm: level 1 exp 3 cash 100 barn 0/20\n.*order 0: customer [1-9][0-9]* wants")
# The farm map at home: two parts built for stars, a kill mid-build, the reward marker and its claim, a pan.
game_host_script(host_farm_map farm_map.txt
  PASS "farm map: chapter 0 shown 0 parts 0 area 0 stars 3 run -1 scale 0.834 at [-0-9]+ [-0-9]+\n.*taken by .*Button_Build.*> kill.*farm map: chapter 0 shown 0 parts 1 area 1 stars 2 .*taken by .*Button_Build.*skeleton_map_reward.*popup: LayerAwesome opened.*taken by LayerAwesome/[^\n]*Button_Collect.*popup: LayerAwesome closed.*farm map: chapter 0 shown 0 parts 2 area 2 stars 0 .*drag: 900 400 taken by HomeLayout\n> farm map\nfarm map: [^\n]* at 923 100\n.*at -1470 100")
# The farm around its map: farm tickets of a won level, and the part-2 reward claimed after a kill.
game_host_script(host_farm_screens farm_screens.txt
  PASS "farm: level 0 exp 15 cash 100 .*> kill.*farm: level 0 exp 15 cash 1[0-9][0-9] .*popup: LayerAwesome opened.*> kill.*popup: LayerAwesome opened.*gold_count = ([0-9]+).*taken by LayerAwesome.*> kill.*farm_reward_claim = -1.*farm map: chapter 0 shown 0 parts 2 area 2 stars 0")
# The farm's screens around the home by taps: build info and not-enough-stars (twice), the chapter list from its
# icon and the progress bar, the barn's upgrade bought (kill), the ripe crops collected from the timer icon (kill).
game_host_script(host_farm_icons farm_icons.txt
  PASS "popup: FarmLayerBuildInfo opened.*popup: FarmLayerNotEnoughStars closed.*popup: FarmLayerBuildInfo closed.*popup: FarmLayerNotEnoughStars closed.*popup: FarmLayerView closed.*popup: FarmLayerView closed.*popup: FarmLayerUpgradeTips opened.*cash 5000 barn 0/20.*> kill.*cash 4000 barn 0/25.*popup: FarmLayerFactories closed.*expect: gold_count.*run 7[0-9][0-9][0-9] ")
# The farm's guide from a fresh install: every step from the first build to the first delivery tapped
# through, a kill while the product is made (the next step follows), and the farm free of guides after.
game_host_script(host_farm_guide farm_guide.txt
  PASS "text=\"Tap here to build your farm!\".*popup: FarmLayerNotEnoughStars opened.*text=\"Each part costs stars.*text=\"Well done! Keep building.*text=\"Your crops are ripe.*expect: farm_layer_config = 0\\*0\\*4\\*5.*text=\"Your first factory is open.*popup: FarmLayerFactory opened.*text=\"Drag a product.*text=\"Your product is being.*> kill.*expect: farm_layer_config = 0\\*0\\*7\\*9.*text=\"Customers want your products.*popup: FarmLayerOrders opened.*text=\"Each order asks.*text=\"Tap Deliver.*expect: farm_layer_config = 0\\*0\\*12\\*9.*farm: level 0 exp 8 .*popup: LayerLevelStart opened")
