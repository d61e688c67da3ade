#pragma once

#include "low/Low.h"
#include "middle/Middle.h"
#include "platform/Outside.h"
