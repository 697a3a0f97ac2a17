// UPackage: the outermost object of a tree ("/Script/MyModule" for reflection objects,
// "/Engine/Transient" for objects that belong nowhere).
#pragma once

#include "Platform/Object/Object.h"

#include <string_view>

class UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject)
};

// The package of that name, made when missing.
UPackage* CreatePackage(std::string_view PackageName);
UPackage* FindPackage(std::string_view PackageName);
// The outer of objects that have no other: NewObject with no outer puts objects here.
UPackage* GetTransientPackage();
