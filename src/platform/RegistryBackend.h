#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The store behind the registry operations: keys are opened under a predefined root
// (0x80000000 and up), values are read with their type, strings written and values deleted.
class RegistryBackend {
public:
    using Key = quintptr; // 0: no key
    enum class ValueType { String, Number, Other };
    struct Value {
        ValueType type = ValueType::String;
        QString text;       // String
        quint32 number = 0; // Number
    };

    static constexpr quint32 classesRoot = 0x80000000;
    static constexpr quint32 localMachine = 0x80000002;

    virtual ~RegistryBackend() = default;
    // Opens an existing key; 0 when it does not exist.
    virtual Key openKey(quint32 root, const QString& subkey) = 0;
    // The value named (empty name: the key's default value), or nullopt when missing.
    virtual std::optional<Value> queryValue(Key key, const QString& name) = 0;
    // Creates or replaces a string value; false when the key cannot hold it.
    virtual bool setString(Key key, const QString& name, const QString& text) = 0;
    // Removes a value; false when there was none.
    virtual bool deleteValue(Key key, const QString& name) = 0;
    virtual void closeKey(Key key) = 0;
};
