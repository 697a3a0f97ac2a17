// UBFFSMAssemblyToolStateUserData: what an assembly tool state is entered with: the structural
// assembly the page chose.
#pragma once

#include "Platform/Object/Object.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

class UBFFSMAssemblyToolStateUserData : public UObject
{
	DECLARE_CLASS(UBFFSMAssemblyToolStateUserData, UObject)

public:
	FBFProductAssembly Assembly;
};
