#include "Platform/Framework/Engine/DeveloperSettings.h"

#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UDeveloperSettings, "/Script/DeveloperSettings")
{
	Class.Flags(CLASS_Abstract | CLASS_Config).Config("Game");
}

FName UDeveloperSettings::GetSectionName() const
{
	return GetClass()->GetFName();
}
