// Gold and food: what buildings collect, what they and the armies consume, and the food market.
// Those that move gold or food wait for their numbers.
#pragma once

namespace TurnLoop {

/// Taxes come monthly, or with a tax collector at half the rate every turn.
void doGoldIncome();
void doGoldIncomeXun();
/// The harvest comes each season, or with a levy officer at half the rate every month.
void doFoodIncomeSeason();
void doFoodIncomeMonth();

/// The officers' monthly pay.
void doGoldOutcome();
/// A turn's rations. Hungry soldiers desert, and an army that is left without any is destroyed.
void doFoodOutcome();

/// Every city's price of food for the month, and its merchants' months for the year.
void updateShijia();
void updateShangrenMaskYear();
/// Black markets do not outlast the year.
void closeBlackMarkets();

}  // namespace TurnLoop
