# The treasure express played through the real app.
game_host_script(host_treasure_express treasure_express.txt
  PASS "popup: Layer_TreasureExpress opened.*te_guide = 3.*treasure_express_config = 51[*].*treasure_express_config = 41[*]1[*][0-9]+[*]2[*].*treasure_express_config = 21[*]1[*][0-9]+[*]4[*].*request 83.*popup: LayerSaleTreasureExpressComplete opened.*gold_count = 50000.*treasure_express_config = 21[*]1[*][0-9]+[*]0[*].*gold_count = 50000.*item_bought33 = 0")
