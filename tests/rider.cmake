# game-host script of the snowman rider.
game_host_script(host_snowman_rider snowman_rider.txt
  PASS "expect: snowman_rider_config = 76.*swipe: 640 300 taken by LayerSnowmanRider.*scene: HomeScene.*expect: snowman_rider_paid_run = 1.*popup: LayerSnowmanRiderShop opened.*java: request 110.*expect: snowman_rider_purchase = 1.*popup: LayerSnowmanRiderPurchase opened.*expect: gold_count = 41430.*expect: gold_count = 41430")
