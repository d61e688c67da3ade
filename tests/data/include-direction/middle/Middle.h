#pragma once

#include "Middle.h"
#include "low/Low.h"
