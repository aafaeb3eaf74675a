#include "intents/KeyIntents.h"

namespace zentaro::intents {

EmptyIntentResult CAppIntent::perform(core::UserDefaultsController& controller) const {
    controller.handleButton(button, isWidget, nullptr);
    return {};
}

EmptyIntentResult CSetValueAppIntent::perform(core::UserDefaultsController& controller) const {
    controller.handleButton(button.value_or(std::string()), true, nullptr);
    return {};
}

}  // namespace zentaro::intents
