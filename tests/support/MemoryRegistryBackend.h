/*
 * Keeps each registry key as a map of lower-cased value names under a normalized root-and-subkey
 * id. Tests seed and inspect keys directly, while the backend interface reaches them only through
 * numbered handles that openKey records in open_ until closeKey drops them.
 */
#pragma once

#include "platform/RegistryBackend.h"

#include <QHash>
#include <QMap>
#include <QPair>

// A registry held in memory: keys are created with addKey, names compare case-insensitively.
class MemoryRegistryBackend : public RegistryBackend {
public:
    void addKey(quint32 root, const QString& subkey) { keys_[id(root, subkey)]; }
    void setValue(quint32 root, const QString& subkey, const QString& name, const Value& value) {
        keys_[id(root, subkey)][name.toLower()] = value;
    }
    std::optional<Value> value(quint32 root, const QString& subkey, const QString& name) const {
        const auto key = keys_.constFind(id(root, subkey));
        if (key == keys_.cend() || !key->contains(name.toLower()))
            return std::nullopt;
        return key->value(name.toLower());
    }
    qsizetype openCount() const { return open_.size(); }

    Key openKey(quint32 root, const QString& subkey) override {
        // Keys never added are not created here; 0 is returned, which no real handle takes because
        // next_ starts at 1.
        if (!keys_.contains(id(root, subkey)))
            return 0;
        open_.insert(next_, id(root, subkey));
        return next_++;
    }
    std::optional<Value> queryValue(Key key, const QString& name) override {
        if (!open_.contains(key) || !keys_[open_[key]].contains(name.toLower()))
            return std::nullopt;
        return keys_[open_[key]][name.toLower()];
    }
    bool setString(Key key, const QString& name, const QString& text) override {
        if (!open_.contains(key))
            return false;
        keys_[open_[key]][name.toLower()] = Value{ValueType::String, text, 0};
        return true;
    }
    bool deleteValue(Key key, const QString& name) override {
        // False for an unknown handle or an absent name, so a second delete of the same value
        // returns false.
        return open_.contains(key) && keys_[open_[key]].remove(name.toLower()) > 0;
    }
    void closeKey(Key key) override { open_.remove(key); }

private:
    // Example: root 0x80000001 with "Software\\X\\" gives "80000001|software\\x", so a trailing
    // backslash or a change of letter case reaches the same key.
    static QString id(quint32 root, QString subkey) {
        if (subkey.endsWith(QLatin1Char('\\')))
            subkey.chop(1);
        return QString::number(root, 16) + QLatin1Char('|') + subkey.toLower();
    }

    QHash<QString, QMap<QString, Value>> keys_;
    QHash<Key, QString> open_;
    Key next_ = 1;
};
