// FBFSerializableStructLegacy: the reflected base of the records with a legacy JSON form. Every
// derived record overrides both operations; the base's own stop the program.
#pragma once

#include "Platform/Object/ObjectMacros.h"
#include "Source/Brackenfold/Data/Interfaces/BFSerializable.h"

struct FBFSerializableStructLegacy : public IBFSerializableLegacy
{
	DECLARE_STRUCT(FBFSerializableStructLegacy)
};
