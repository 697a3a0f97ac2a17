#include "Platform/Framework/Engine/CoreGlobals.h"

uint64 GFrameCounter = 0;
