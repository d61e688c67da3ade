/*
 * Accumulates a session file in bytes_. The constructor writes the signature and version, and each
 * chainable method appends one command through command(), which adds the size and id. The static
 * helpers build the little-endian fields, and tab() chains three commands. Commands appear in call
 * order, with no check on ids or consistency.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>

// Builds a Chromium-family session file command by command, the way the browser writes it:
// "SNSS", a version, then per command a 16-bit size (the id included), an 8-bit id and the
// payload: fixed 32-bit fields, or a pickle for navigations.
class SessionFileWriter {
public:
    explicit SessionFileWriter(int32_t version = 1) : bytes_("SNSS") { bytes_ += int32(version); }

    SessionFileWriter& windowType(int32_t window, int32_t type = 0) {
        return command(9, int32(window) + int32(type));
    }
    SessionFileWriter& windowBounds(int32_t window) {
        // The bounds are always 0, 0, 800 by 600, followed by a final field of 1.
        return command(14,
                       int32(window) + int32(0) + int32(0) + int32(800) + int32(600) + int32(1));
    }
    SessionFileWriter& tabWindow(int32_t window, int32_t tab) {
        return command(0, int32(window) + int32(tab));
    }
    SessionFileWriter& tabIndex(int32_t tab, int32_t index) {
        return command(2, int32(tab) + int32(index));
    }
    SessionFileWriter& navigation(int32_t tab, int32_t index, const QByteArray& address,
                                  const QString& title) {
        // Example: tab 1, index 0, address "a", title "b" give 4+4+8+8+16+4 = 44 bytes; pickle()
        // adds its 4-byte length, making a 48-byte command payload.
        const QByteArray payload = int32(tab) + int32(index) + string(address) + string16(title) +
                                   string("page state") + int32(0);
        return command(6, pickle(payload));
    }
    SessionFileWriter& selectedNavigation(int32_t tab, int32_t index) {
        return command(7, int32(tab) + int32(index));
    }
    SessionFileWriter& pruned(int32_t tab, int32_t index, int32_t count) {
        return command(24, int32(tab) + int32(index) + int32(count));
    }
    SessionFileWriter& tabClosed(int32_t tab) { return command(16, closed(tab)); }
    SessionFileWriter& windowClosed(int32_t window) { return command(17, closed(window)); }
    // A tab in a window with one navigation, its selected one.
    SessionFileWriter& tab(int32_t window, int32_t tab, int32_t index, const QByteArray& address,
                           const QString& title) {
        return tabWindow(window, tab).tabIndex(tab, index).navigation(tab, 0, address, title);
    }

    SessionFileWriter& command(quint8 id, const QByteArray& payload) {
        QByteArray size(2, '\0');
        // The size counts the id byte too, so a 48-byte payload is written as 49; the quint16 cast
        // truncates sizes above 65535.
        qToLittleEndian<quint16>(quint16(payload.size() + 1), size.data());
        bytes_ += size;
        bytes_.append(char(id));
        bytes_ += payload;
        return *this;
    }

    QByteArray bytes() const { return bytes_; }

    static QByteArray int32(int32_t value) {
        QByteArray field(4, '\0');
        qToLittleEndian<qint32>(value, field.data());
        return field;
    }
    static QByteArray padded(QByteArray field) {
        // Rounds up to a multiple of four: 10 bytes gain 2 and 8 gain none, because the outer % 4
        // keeps a full multiple from gaining 4.
        field.append((4 - field.size() % 4) % 4, '\0');
        return field;
    }
    static QByteArray string(const QByteArray& text) {
        return int32(int32_t(text.size())) + padded(text);
    }
    static QByteArray string16(const QString& text) {
        QByteArray units;
        // Each UTF-16 unit is written low byte first, and the length field counts units rather
        // than bytes, so "ab" has length 2 over 4 bytes.
        for (QChar unit : text) {
            units.append(char(unit.unicode() & 0xff));
            units.append(char(unit.unicode() >> 8));
        }
        return int32(int32_t(text.size())) + padded(units);
    }
    static QByteArray pickle(const QByteArray& payload) {
        return int32(int32_t(payload.size())) + payload;
    }

private:
    static QByteArray closed(int32_t id) { return int32(id) + int32(0) + QByteArray(8, '\x01'); }

    QByteArray bytes_;
};
