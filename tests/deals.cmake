# game-host script of the deals chain.
game_host_script(host_deals_chain deals_chain.txt
  PASS "popup: LayerDealsChain opened.*expect: wonderdeals_config = 1\\*.*java: request 96.*expect: wonderdeals_config = 4\\*836481600\\*4.*popup: LayerDealsChainComplete opened.*expect: wonderdeals_config = 5\\*836481600\\*-1.*expect: item_bought46 = 1")
