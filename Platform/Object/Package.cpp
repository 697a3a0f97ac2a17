/*
 * Finds and makes packages by name; making one looks the name up first, so an existing package is
 * returned as it is.
 */
#include "Platform/Object/Package.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Platform/Object/Reflection/Registration.h"

IMPLEMENT_CLASS(UPackage, "/Script/CoreUObject")
{
}

UPackage* FindPackage(std::string_view PackageName)
{
	return static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), nullptr, FName(PackageName), true));
}

UPackage* CreatePackage(std::string_view PackageName)
{
	if (UPackage* Existing = FindPackage(PackageName))
	{
		return Existing;
	}
	UPackage* Package = NewObject<UPackage>(nullptr, FName(PackageName), RF_Public | RF_Standalone);
	// Rooted, so the collector keeps the package even when nothing refers to it.
	Package->AddToRoot();
	return Package;
}

UPackage* GetTransientPackage()
{
	static UPackage* TransientPackage = CreatePackage("/Engine/Transient");
	return TransientPackage;
}
