// The only place that maps a stored type name to a schema type.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <memory>
#include <span>
#include <string_view>

namespace BFSchema
{
	struct FBFSchemaTypeInfo
	{
		int32 TypeId;
		std::string_view TypeName;
		// A new object of the type with its construction defaults and a fresh id.
		std::shared_ptr<FBFSchemaObject> (*Create)();
	};

	// The 78 types in type-id order: entry N has type id N.
	std::span<const FBFSchemaTypeInfo> GetSchemaTypeTable();

	// A new object of the named type, the name compared whole and ignoring the case of ASCII letters only
	// ("POLYLINE" names polyline; "assets", "imageAsset" and " polyline" name nothing). Null for a name
	// that is none of the 78, the empty name included.
	std::shared_ptr<FBFSchemaObject> CreateObjectByTypeName(std::string_view TypeName);
}
