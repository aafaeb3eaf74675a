#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zentaro::platform {
class StoreWatcher;
}

namespace zentaro::app {

// The settings the settings sheet edits, written to the shared store as they change.
class SettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(int minimumDecimals READ minimumDecimals CONSTANT)
    Q_PROPERTY(int maximumDecimals READ maximumDecimals CONSTANT)
public:
    explicit SettingsModel(QObject* parent = nullptr);
    ~SettingsModel() override;

    static int minimumDecimals() { return 0; }
    static int maximumDecimals() { return 10; }
    int decimals() const { return decimals_; }
    // Kept within 0 to 10.
    void setDecimals(int decimals);

    Q_INVOKABLE void refresh();

signals:
    void decimalsChanged();

private:
    int decimals_ = 10;
    std::unique_ptr<platform::StoreWatcher> watcher_;
};

}  // namespace zentaro::app
