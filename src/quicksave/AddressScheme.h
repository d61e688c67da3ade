#pragma once

#include <QString>

// The scheme an address is saved with.
namespace AddressScheme {

// True when the address begins with a scheme, spaces before it aside: letters, digits, "+",
// "-" or "." followed by "://", in any letter case.
bool hasScheme(const QString& address);
// The address as typed when it has a scheme, otherwise "http://" in front of it.
QString completed(const QString& address);

} // namespace AddressScheme
