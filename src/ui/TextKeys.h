#pragma once
#include <array>
#include <string_view>

namespace zk {

// Every text key the interface looks up, apart from the square names and card texts that the
// board definition files supply. Each language table must carry all of them.
inline constexpr std::array<std::string_view, 233> kTextKeys = {
    // Main menu buttons.
    "main_new",          // start a new game
    "main_load",         // continue the saved game
    "main_rules",        // open the rules screen
    "main_settings",     // open the settings screen
    "menu_exit",         // leave the application; also the confirm button of the exit dialog
    "menu_cancel",       // cancel or close a dialog (deed card, buy, trade, exit)
    "main_load_info",    // the saved game: "%1$s" its board, "%2$s" players, "%3$s" throws
    "main_load_broken",  // the saved game cannot be read; the file is kept
    "menu_back",         // back to the main menu (rules screen)
    "rules_previous",    // rules screen: the page before
    "rules_next",        // rules screen: the page after
    "rules_page",        // rules screen: "%1$s" this page, "%2$s" how many there are

    // Rules screen: the first label.
    "general_info",  // heading of the rules screen
    // Rules screen: the second label, general information.
    "first_part",         // what the game is about
    "second_part",        // introduces the list of settings
    "second_part_one",    // settings: names, colours, kinds of players
    "second_part_two",    // settings: number of players
    "second_part_three",  // settings: starting money
    "second_part_four",   // settings: estates dealt at random
    "second_part_five",   // settings: pawn speed and language
    "second_part_six",    // settings: visual styles
    "second_part_seven",  // settings: board, who begins, sounds
    "third_part",         // course of a turn, doubles
    "fourth_part",        // title deeds and the estate list
    "fifth_part",         // bankruptcy, end of the game, winner
    "sixth_part",         // leaving saves the game; continuing it
    // Rules screen: the third label, headings (*_estate) and rule texts (rule_*).
    "game_rules",                  // heading of the rules
    "buy_estate",                  // heading: buying
    "rule_one",                    // buying an estate, buying on credit of the estates
    "auction_estate",              // heading: auction
    "rule_two",                    // how an auction runs
    "offer_swap",                  // heading: trade offers
    "rule_fifteen",                // trade offers and Rorodad cards
    "pay_rent_estate",             // heading: rent
    "rule_three",                  // rent of lands, doubling for a complete group
    "bridge_estate",               // heading: bridges
    "rule_four",                   // bridge rent from the dice total
    "avm_estate",                  // heading: shopping malls
    "rule_five",                   // mall rent by the number of malls owned
    "build_home_and_otel_estate",  // heading: building
    "rule_six",                    // even building, four houses then a hotel
    "sell_home_and_hotel_estate",  // heading: selling buildings
    "rule_eight",                  // selling at half the building cost
    "mortgage_estate",             // heading: mortgage
    "rule_nine",                   // mortgaging groups without buildings
    "remove_mortagage_estate",     // heading: redeeming
    "rule_ten",                    // redeeming for the mortgage plus 10 per cent
    "bankrupt_estate",             // heading: bankruptcy
    "rule_eleven",                 // raising money and going bankrupt
    "money_estate",                // heading: money
    "rule_seven",                  // starting money, salary, tax
    "chance_estate",               // heading: chance and chest cards
    "rule_twelve",                 // what the cards do
    "jail_estate",                 // heading: jail
    "rule_thirteen",               // introduces the ways into jail
    "rule_thirteen_one",           // into jail: the go-to-jail square
    "rule_thirteen_two",           // into jail: a card
    "rule_thirteen_three",         // into jail: third doubles in a row
    "outjail_estate",              // heading: getting out of jail
    "rule_fourteen",               // life in jail; introduces the choices
    "rule_fourteen_one",           // out of jail: doubles
    "rule_fourteen_two",           // out of jail: the fine
    "rule_fourteen_three",         // out of jail: a jail card
    "rule_fourteen_four",          // the fine after the fourth failed throw

    // Settings screen labels.
    "settings_your_name",                // heading of the first seat (the device's owner)
    "settings_your_color",               // colour of a seat
    "settings_name",                     // name of a seat
    "settings_first_player_name",        // heading of the second seat
    "settings_second_player_name",       // heading of the third seat
    "settings_third_player_name",        // heading of the fourth seat
    "settings_player_type",              // human or computer
    "settings_player_count",             // number of players
    "settings_finish_money",             // starting money
    "settings_pawn_speed",               // pawn speed
    "choose_language",                   // language
    "settings_random_mode",              // estates dealt at random at the start
    "home_type",                         // building style
    "pawn_type",                         // pawn style
    "player_type",                       // player icon style
    "pay_type",                          // money style
    "settings_start_with_first_player",  // the first seat begins the game
    "settings_sound",                    // heading of the sound switches
    "settings_dice_roll",                // sound of the dice
    "settings_player_change",            // sound at the change of player
    "settings_pay_money",                // sound of a payment
    "settings_build_house",              // sound of building
    "settings_destroy_house",            // sound of selling a building
    "game_board",                        // board edition
    "settings_autosave",                 // save at the start of every person's turn
    "settings_save",                     // store the settings and go back to the menu

    // Settings screen options.
    "blue",        // colour
    "red",         // colour
    "green",       // colour
    "yellow",      // colour
    "human",       // seat kind: a person
    "android",     // seat kind: the computer
    "normal",      // pawn speed
    "fast",        // pawn speed
    "instant",     // pawn speed: nothing is animated
    "turkish",     // language name
    "english",     // language name
    "french",      // language name
    "german",      // language name
    "indonesian",  // language name
    "italian",     // language name
    "portuguese",  // language name
    "russian",     // language name
    "spanish",     // language name
    "polish",      // language name
    "hindi",       // language name
    "estate1",     // one estate dealt at random
    "estate2",     // two estates dealt at random
    "estate3",     // three estates dealt at random
    "classic",     // style
    "new",         // style
    "vasteria",    // style, and the name of the themed board
    "indicator",   // pawn style
    "home",        // player icon style
    "person",      // player icon style
    "money",       // money style: banknotes
    "gold",        // money style: gold
    "world",       // name of the world board

    // Game screen.
    "roll_dice",        // the roll button
    "speed_normal",     // the speed button at the normal speed
    "speed_fast",       // the speed button at the fast speed
    "speed_instant",    // the speed button at the instant speed (nothing animated)
    "skip_animation",   // finishes the running animation at once
    "pending_payment",  // shown while a person raises money for a payment or a buy
    "pending_owed",     // over it: %1$s the amount to pay, %2$s what the budget still lacks

    // Title deed card.
    "title_deed",               // card heading
    "rent",                     // rent table: row label
    "only_land",                // rent table: no building
    "one_house",                // rent table: one house
    "two_house",                // rent table: two houses
    "three_house",              // rent table: three houses
    "four_house",               // rent table: four houses
    "hotel",                    // rent table: a hotel
    "title_deed_explanation",   // the doubled rent of a complete group
    "deed_malls_owned",         // mall deed: rent row, "%1$s" the number of malls
    "deed_bridges_owned",       // bridge deed: multiplier row, "%1$s" the number of bridges
    "deed_mall_explanation",    // mall deed: how its rent works
    "deed_bridge_explanation",  // bridge deed: how its rent works
    "costOf_House",             // heading of the building costs
    "each_one",                 // followed by a space and the cost of one house
    "costOf_Hotel",             // followed by the cost of the hotel
    "sumOf_HotelCost",          // a hotel needs four houses first
    "mortgage",                 // followed by the mortgage value

    // Deed card buttons.
    "buy_land",       // buy the estate; also the buy dialog's confirm button
    "menu_auction",   // send the estate to auction
    "pay_rent",       // pay the rent
    "build_home",     // build one level
    "sell_house",     // sell one building
    "mortgage_land",  // mortgage the estate
    "redeem",         // redeem the mortgage
    "deed_trade",     // on another player's estate: open a trade offer for it
    "pay_rent_to",    // pay the rent: %1$s the rent, %2$s the owner
    "deed_price",     // on the deed card's band: %1$s the price
    "deed_owner",     // on the deed card's band: %1$s the owner's name

    // Buy dialog.
    "not_enough_budget",  // the cash does not cover the price; how to raise it

    // Auction.
    "auction_header",  // heading
    "last_offer",      // label of the amount to bid
    "auction_bid",     // place the bid
    "auction_fold",    // withdraw from the auction
    "was_withdrawn",   // bid log: follows "<name>: "

    // Trade offers.
    "swap_offer_header",  // heading of the offer and answer views
    "money_offer",        // label of the money offered
    "make_offer",         // send the offer
    "is_accept_offer",    // question to the receiver
    "was_accepted",       // answer: accepted
    "was_not_accepted",   // answer: rejected
    "swap_accept",        // the receiver's button: accept
    "swap_reject",        // the receiver's button: reject
    "menu_ok",            // close an answered offer

    // Jail dialog.
    "jail_remaining",  // wait for doubles; followed directly by the throws left
    "jail_pay",        // pay the fine
    "jail_card",       // use a jail card

    // Information box.
    "was_bankrupt",                   // the person is bankrupt, the game goes on
    "was_bankrupt_other",             // %1$s (a computer player) is bankrupt, the game goes on
    "was_bankrupt_win_player",        // the person is bankrupt; %1$s wins
    "was_bankrupt_other_win_player",  // %1$s is bankrupt; %2$s wins with the gain %3$s
    "not_enough_money_to_pay_rent",   // a payment exceeds the cash; how to raise it

    // Computer player's summaries.
    "mortgage_exp",  // short word before ":" and the mortgage amount
    "bot_builds",    // heading of what it builds; %1$s the total cost
    "bot_raises",    // heading of its sales and mortgages; %1$s the debt, %2$s the money raised

    // Message line and game log: one line per event; %1$s is the player the event is about.
    "game_log",              // heading of the game log and its button
    "msg_throw",             // %2$s the faces, as "3 + 4"
    "msg_doubles",           // doubles: the player throws again; %2$s the faces
    "msg_salary",            // %2$s the salary with its sign
    "msg_rent",              // %2$s the rent, %3$s the owner paid
    "msg_tax",               // %2$s the tax
    "msg_owed",              // a payment larger than the cash; %2$s owed, %3$s still lacking
    "msg_fine",              // the fine paid to leave jail before the throw; %2$s the fine
    "msg_fine_forced",       // the fine paid after the fourth failed throw; %2$s the fine
    "msg_card",              // %2$s the card's text
    "msg_card_gain",         // %2$s the money the card gives, with its sign
    "msg_card_pay",          // %2$s the money the card takes
    "msg_jail_square",       // to jail by the go-to-jail square; %2$s its name
    "msg_jail_doubles",      // to jail by the third doubles in a row
    "msg_jail_card",         // to jail by a card
    "msg_jail_failed",       // no doubles in jail; %2$s the failed throws so far (1 to 3)
    "msg_jail_out_doubles",  // out of jail by doubles
    "msg_jail_out_card",     // out of jail with a jail card
    "msg_bought",            // %2$s the estate, %3$s the price
    "msg_auction_sold",      // %2$s the estate, %3$s the price
    "msg_auction_empty",     // nobody bids; %1$s the estate
    "msg_trade_offered",     // %2$s the owner asked, %3$s the estate asked for
    "msg_trade_accepted",    // %1$s the owner, %2$s the bidder, %3$s the estate
    "msg_trade_rejected",    // %1$s the owner, %2$s the bidder, %3$s the estate
    "msg_built",             // %2$s the estate, %3$s the cost
    "msg_sold_building",     // %2$s the estate, %3$s the money back
    "msg_mortgaged",         // %2$s the estate, %3$s the mortgage
    "msg_redeemed",          // %2$s the estate, %3$s the amount paid
    "msg_bankrupt",          // the player is bankrupt
    "msg_winner",            // the player wins

    // Hot-seat hand-over panel.
    "handover_title",     // "%1$s" the person to take the device
    "handover_since",     // heading of what happened since that person's last turn
    "handover_nothing",   // nothing happened since that person's last turn
    "handover_continue",  // the person has the device: show the game

    // End of the game: the ranking and the worth chart.
    "end_gain",       // the winner's gain "%1$s", worth "%2$s" less the start money "%3$s"
    "end_player",     // column: rank and name
    "end_budget",     // column: cash in hand
    "end_estates",    // column: estate value
    "end_buildings",  // column: houses and hotels standing
    "end_worth",      // column: cash plus estate value
    "end_chart",      // heading of the chart of worth through the game
    "end_throws",     // the chart's last throw: "%1$s" throws in all
    "end_bankrupt",   // "%1$s" rank and name of a player who went bankrupt
    "end_leave",      // leave the game that is over for the main menu

    // Exit dialog.
    "exit_game",     // leave and save the running game?
    "exit_to_menu",  // leave a game that is over (or never started) for the menu?
    "save_failed",   // the save failed; the player stays in the game

    // Banner at the start when the preferences file had a problem.
    "prefs_moved_aside",  // damaged, defaults used; %1$s = where the old file was kept
    "prefs_not_saved",    // cannot be written; %1$s = the file
};

}  // namespace zk
