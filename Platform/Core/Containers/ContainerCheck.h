// Programming-error stop for the containers and delegates (bad index, empty delegate executed),
// reported through the one assertion handler.
#pragma once

#include "Platform/Core/Misc/AssertionMacros.h"

#define BF_CONTAINER_CHECK(Condition, Message) BF_CHECKF(Condition, "%s", Message)
