// The keys of parameter maps: the structural parameters of assemblies, products and instances, stored
// under their names. A parameter map holds one property value object (a "properties::" type) per key.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/CoreTypes.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaEnum.h"

#include <memory>
#include <string_view>

class FBFSchemaObject;

enum class EBFStructuralParameter : int32
{
	Area,
	BottomOfStack,
	TopOfStack,
	FramingType,
	PanelWidth,
	PanelHeight,
	EdgeGap,
	IsPanelized,
	NumPurlins,
	IsGravityStructure,
	IsLateralStructure,
	IsProgramPartition,
	IsFacadeWall,
	Interval,
	BracingPattern,
	IsContinuous,
	IsNotched,
	OverriddenVariant,
	NotchDepth,
	NotchWidth,
	NotchType,
	IsDouble,
	DoubleBeamDistance,
};

template <>
struct TBFSchemaEnumStrings<EBFStructuralParameter>
{
	static constexpr std::string_view Values[] = {"area", "bottomOfStack", "topOfStack", "framingType",
		"panelWidth", "panelHeight", "edgeGap", "isPanelized", "numPurlins", "isGravityStructure",
		"isLateralStructure", "isProgramPartition", "isFacadeWall", "interval", "bracingPattern", "isContinuous",
		"isNotched", "overriddenVariant", "notchDepth", "notchWidth", "notchType", "isDouble", "doubleBeamDistance"};
};

// Iterated in the map's own element order by every writer.
using FBFSchemaParameterMap = TMap<EBFStructuralParameter, std::shared_ptr<FBFSchemaObject>>;

namespace BFSchema
{
	// Any value outside the list gives "area".
	inline std::string_view StructuralParameterToString(EBFStructuralParameter Parameter)
	{
		return EnumToString(Parameter);
	}

	// An unknown name gives Area: test with IsStructuralParameterName first where that matters.
	inline EBFStructuralParameter StructuralParameterFromString(std::string_view Name)
	{
		return EnumFromString<EBFStructuralParameter>(Name);
	}

	inline bool IsStructuralParameterName(std::string_view Name)
	{
		bool bMatched = false;
		EnumFromString<EBFStructuralParameter>(Name, &bMatched);
		return bMatched;
	}
}
