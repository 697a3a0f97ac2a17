// UDeveloperSettings: a configured default object. A settings class keeps its values on its class
// default object (GetDefault<T>() reads them, GetMutableDefault<T>() sets them at start-up).
#pragma once

#include "Platform/Object/Object.h"

class UDeveloperSettings : public UObject
{
	DECLARE_CLASS(UDeveloperSettings, UObject)

	// Where the settings are shown: container ("Project"), category ("Game"), section (the class name).
	virtual FName GetContainerName() const { return "Project"; }
	virtual FName GetCategoryName() const { return "Game"; }
	virtual FName GetSectionName() const;
};
