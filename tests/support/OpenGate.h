#pragma once

#include "browse/DefaultBrowser.h"

// A network gate decided open, as once the message page has arrived.
class OpenGate : public NetworkGate {
public:
    OpenGate() { decide(true); }
};
