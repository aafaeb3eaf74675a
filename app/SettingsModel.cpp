#include "app/SettingsModel.h"

#include "core/SharedInstances.h"
#include "core/UserDefaultsController.h"
#include "platform/qt/StoreWatcher.h"

#include <algorithm>
#include <cstdint>

namespace zentaro::app {

SettingsModel::SettingsModel(QObject* parent) : QObject(parent) {
    watcher_ = std::make_unique<platform::StoreWatcher>(core::sharedUserDefaults().database().path());
    connect(watcher_.get(), &platform::StoreWatcher::changed, this, &SettingsModel::refresh);
    refresh();
}

SettingsModel::~SettingsModel() = default;

void SettingsModel::refresh() {
    const std::int64_t stored = core::sharedUserDefaults().integer(core::keys::decimals);
    const int decimals = static_cast<int>(std::clamp<std::int64_t>(stored, minimumDecimals(), maximumDecimals()));
    if (decimals == decimals_) return;
    decimals_ = decimals;
    emit decimalsChanged();
}

void SettingsModel::setDecimals(int decimals) {
    decimals = std::clamp(decimals, minimumDecimals(), maximumDecimals());
    core::sharedUserDefaults().set(core::keys::decimals, std::int64_t{decimals});
    if (decimals == decimals_) return;
    decimals_ = decimals;
    emit decimalsChanged();
}

}  // namespace zentaro::app
