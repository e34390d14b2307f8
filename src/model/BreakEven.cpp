/*
 * Looks up a break-even factor by rental level, falling back to the highest level with a positive
 * factor.
 */
#include "model/BreakEven.h"

namespace zk {

double BreakEven::getBreakEvenFactor(RentalType rentalType) const {
  switch (rentalType) {
    case RentalType::ONE:
      return oneLand;
    case RentalType::ALL:
      return allLand;
    case RentalType::ONEHOUSE:
      return oneHouse;
    case RentalType::TWOHOUSES:
      return twoHouse;
    case RentalType::THREEHOUSES:
      return threeHouse;
    case RentalType::FOURHOUSES:
      return fourHouse;
    case RentalType::HOTEL:
      return hotel;
  }
  // Only a number outside the enumeration gets here; a named level returns its field even when
  // that is 0.
  return getPossibleBreakEvenFactor();
}

double BreakEven::getPossibleBreakEvenFactor() const {
  for (double factor : {hotel, fourHouse, threeHouse, twoHouse, oneHouse, allLand}) {
    if (factor > 0) return factor;
  }
  return oneLand;
}

}  // namespace zk
