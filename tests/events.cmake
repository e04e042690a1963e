# Timed events played in game-host: won levels credit the tournament and the car race, kept over a kill.
game_host_script(host_race_tournament race_tournament.txt
  PASS "won in.*tournament_user_star = 1\n.*car_real_config = 1\\*.*> kill\n.*tournament_user_star = 2\n.*car_real_config = 2\\*")
# The car race screens from the home queue and the icon, cars advancing and storing what they show.
game_host_script(host_car_race_screens car_race_screens.txt
  PASS "popup: LayerCarRace opened.*car_real_config = 0\\*[^\n]*\\*1\n.*> kill\n[^>]*> advance 2\n> popups\n\\(no popup\\).*> away 3600.*popup: LayerCarRace opened.*> settings car_real_config\ncar_real_config = 2\\*[1-9][0-9]*\\*[0-9]+\\*[0-9]+\\*[0-9]+\\*10\\*10\\*10\\*10\\*0\\*0\\*0\\*0\\*0\\*[^\n]*\n[^>]*> advance 4\n> settings car_real_config\ncar_real_config = 2\\*([0-9]+)\\*[0-9]+\\*[0-9]+\\*[0-9]+\\*10\\*10\\*10\\*10\\*2\\*[1-9].*> kill\n[^>]*> advance 1\n> settings car_real_config\ncar_real_config = 2\\*")
# game-host opens and leaves five events' help popups by taps: Santa, the piggy bank, the open box, the treasure
# express and the adventure pass, each from its screen's help button, each screen closed after.
game_host_script(host_event_help event_help.txt PASS
  "popup: Layer_JollySantaHelp opened.*popup: Layer_JollySantaHelp closed.*popup: Layer_JollySanta closed.*popup: LayerPiggyBankHelp opened.*popup: LayerPiggyBankHelp closed.*popup: Layer_PiggyBank closed.*popup: LayerOpenBoxHelp opened.*popup: LayerOpenBoxHelp closed.*popup: Layer_OpenBoxRules opened.*popup: Layer_OpenBoxRules closed.*popup: Layer_OpenBoxPass closed.*popup: Layer_OpenBox closed.*popup: LayerSaleTreasureExpressHelp opened.*popup: LayerSaleTreasureExpressHelp closed.*popup: Layer_TreasureExpress closed.*popup: LayerAdventurePassHelp opened.*popup: LayerAdventurePassHelp closed.*popup: Layer_AdventurePass closed")
