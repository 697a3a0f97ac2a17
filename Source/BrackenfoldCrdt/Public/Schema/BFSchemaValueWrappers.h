// Schema values carried inside native records as plain numbers: the value of a schema enumeration
// (dimensionality, assembly type, notch type) in one uint32, as the product records store them.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaEnums.h"

struct DimensionalityWrapper
{
	// A BFSchema::EDimensionality value.
	uint32 Value = 0;

	BFSchema::EDimensionality Get() const { return static_cast<BFSchema::EDimensionality>(Value); }
};

struct AssemblyTypeWrapper
{
	// A BFSchema::EAssemblyType value: 0 "frame", 1 "deck", 2 "wall".
	uint32 Value = 0;

	BFSchema::EAssemblyType Get() const { return static_cast<BFSchema::EAssemblyType>(Value); }
};

struct NotchTypeWrapper
{
	// A BFSchema::ENotchType value: 0 "unnotched", 1 "face", 2 "goalpost", 3 "shoulder".
	uint32 Value = 0;

	BFSchema::ENotchType Get() const { return static_cast<BFSchema::ENotchType>(Value); }
};
