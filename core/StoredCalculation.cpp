#include "core/StoredCalculation.h"

#include "core/UserDefaultsController.h"

namespace zentaro::core {

Calculation calculateStored(UserDefaults& userDefaults, Calculator& calculator) {
    auto transaction = userDefaults.transaction();
    Calculation calculation = calculator.calculate(userDefaults.string(keys::equation).value_or("0"),
                                                   userDefaults.integer(keys::decimals));
    transaction.commit();
    return calculation;
}

}  // namespace zentaro::core
