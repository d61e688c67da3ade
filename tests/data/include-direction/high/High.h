#pragma once

#include "middle/Middle.h"
#include "low/Low.h"
#include "platform/Outside.h"
