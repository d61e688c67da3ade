#pragma once

#include "low/Low.h"
#include "Middle.h"
