// FBFRepresentationHandle: the identity of one representation. The manager keeps the only strong
// reference; whoever holds a weak one can begin updates of it.
#pragma once

#include "Platform/Core/Guid.h"

struct FBFRepresentationHandle
{
	FGuid Key;
};
