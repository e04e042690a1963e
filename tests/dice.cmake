# game-host plays the dice dash: icon, level map, board rolls to a stage reward, a delivered pack, a won level's tickets.
game_host_script(host_dice_dash dice_dash.txt
  PASS "popup: LayerDiceDash/LayerDiceDashStageReward opened.*> kill.*show_reward_times = 1\n> settings gold_star_0\ngold_star_0 = 1500.*popup: LayerDiceDashPackDelivered opened\n> settings dice_count\ndice_count = 1[0-9]\n> kill\n.*> settings dream_dash_first_buy\ndream_dash_first_buy = true\n.*popup: LayerDiceDashPackDelivered opened.*> settings dice_count\ndice_count = 1[0-9]\n.*> settings dream_dash_first_buy\ndream_dash_first_buy = true\n> kill.*popup: LayerDiceDash/LayerDiceDashFirstGift opened.*dream_dash_first_buy = false.*> kill\n.*dream_ticket = 14.*dream_ticket = 2\n")
# game-host plays the monopoly board: the queue's opening, a building kept across a kill, a roll, a delivered pack, a won level's ticket, close.
game_host_script(host_monopoly monopoly.txt
  PASS "popup: LayerMonopolyBoard opened.*> kill.*monopoly_finish_count = 1\n> settings monopoly_cash_count\nmonopoly_cash_count = 0.*popup: LayerMonopolyPackDelivered opened\n> settings monopoly_dice_count\nmonopoly_dice_count = 8.*monopoly_ticket = 12\n> kill.*monopoly_ticket = 12.*monopoly_ticket = 0\n> settings monopoly_dice_count\nmonopoly_dice_count = 11.*popup: LayerMonopolyBoard closed")
# game-host plays the dice journey: the queue's opening, a roll onto a building, the building completed, a kill that keeps it,
# the icon, a roll onto a chest whose reward a kill keeps.
game_host_script(host_dice_journey dice_journey.txt
  PASS "popup: LayerAsiaJourney opened.*popup: LayerAsiaJourneyBuilding opened.*> kill.*asiajourney_config = [0-9]+\\*[0-9]+\\*[0-9]+\\*6\\*50\\*0\\*0\\*60\\*.*gold_count = 15000.*popup: LayerAsiaJourney closed.*popup: LayerAsiaJourneyChestOpen opened.*> kill.*asiajourney_config = 0\\*4\\*7\\*6\\*74\\*.*\\*4\\*3\\*1\\*")
# game-host plays the dice journey's task claim, the super dice shop, a delivered pack and the big win, each kept across a kill.
game_host_script(host_dice_journey_shops dice_journey_shops.txt
  PASS "popup: LayerAsiaJourneyTask opened.*> kill.*asiajourney_config = 0\\*6\\*7\\*6\\*10\\*[0-9*]+\\*1\\*0\\*0\\*0\\*0\\*0\\*0\\*0\\*0\\*1\\*1\\*[0-9]+\n.*java: request 94.*popup: LayerAsiaJourneyPackDelivered opened.*> kill.*asiajourney_config = 0\\*12\\*7\\*6\\*10\\*0\\*83648[0-9]+\\*.*item_bought43 = 0.*popup: LayerAsiaJourneyBigWin opened.*> kill.*gold_count = 112000\n> settings asiajourney_config\nasiajourney_config = 0\\*2\\*7\\*6\\*0\\*")
