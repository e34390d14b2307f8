#pragma once
#include <string>
#include <utility>

#include "model/ModelEnums.h"

namespace zk {

// The break-even factors of one colour group, one per rental level; a lower factor means a
// better return on the money put into that level.
class BreakEven {
 public:
  BreakEven() = default;
  BreakEven(std::string groupCode, double oneLand, double allLand, double oneHouse, double twoHouse,
            double threeHouse, double fourHouse, double hotel)
      : groupCode(std::move(groupCode)),
        oneLand(oneLand),
        allLand(allLand),
        oneHouse(oneHouse),
        twoHouse(twoHouse),
        threeHouse(threeHouse),
        fourHouse(fourHouse),
        hotel(hotel) {}

  // The factor of that level; for a value outside ONE … HOTEL getPossibleBreakEvenFactor().
  double getBreakEvenFactor(RentalType rentalType) const;
  // The first of hotel, fourHouse, threeHouse, twoHouse, oneHouse, allLand above 0, else
  // oneLand.
  double getPossibleBreakEvenFactor() const;

  const std::string& getGroupCode() const { return groupCode; }
  void setGroupCode(const std::string& code) { groupCode = code; }
  double getOneLand() const { return oneLand; }
  void setOneLand(double value) { oneLand = value; }
  double getAllLand() const { return allLand; }
  void setAllLand(double value) { allLand = value; }
  double getOneHouse() const { return oneHouse; }
  void setOneHouse(double value) { oneHouse = value; }
  double getTwoHouse() const { return twoHouse; }
  void setTwoHouse(double value) { twoHouse = value; }
  double getThreeHouse() const { return threeHouse; }
  void setThreeHouse(double value) { threeHouse = value; }
  double getFourHouse() const { return fourHouse; }
  void setFourHouse(double value) { fourHouse = value; }
  double getHotel() const { return hotel; }
  void setHotel(double value) { hotel = value; }

 private:
  std::string groupCode;
  double oneLand = 0;
  double allLand = 0;
  double oneHouse = 0;
  double twoHouse = 0;
  double threeHouse = 0;
  double fourHouse = 0;
  double hotel = 0;
};

}  // namespace zk
