/*
 * Gives the legacy JSON interface bodies that end in a fatal error, so a class asked for this form
 * has to override both methods; the class registration adds no properties.
 */
#include "Source/Brackenfold/Data/Interfaces/BFSerializable.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Platform/Object/Reflection/Registration.h"

std::shared_ptr<FJsonObject> IBFSerializableLegacy::GetJSONObject() const
{
	LowLevelFatalError("Pure virtual not implemented (%s)", "IBFSerializableLegacy::GetJSONObject");
	return nullptr;
}

void IBFSerializableLegacy::InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project)
{
	(void)JsonObject;
	(void)Project;
	LowLevelFatalError("Pure virtual not implemented (%s)", "");
}

IMPLEMENT_CLASS(UBFSerializableLegacy, "/Script/Brackenfold")
{
}
