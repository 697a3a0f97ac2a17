#include "Platform/Object/ObjectGlobals.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFAngleMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckBoundaryPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDeckPartitionPolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFDepthWidthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFGuidePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFLengthMeasurePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSitePolylineRole.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFSpatialPolylineRole.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

namespace
{
UBFPolyLineData* MakePolyline(const UClass* RoleClass, EObjectFlags Flags = RF_NoFlags)
{
	UBFPolyLineData* Polyline = NewObject<UBFPolyLineData>(nullptr, NAME_None, Flags);
	if (RoleClass != nullptr)
	{
		Polyline->SetRoleComponent(NewObject<UBFPolylineRole>(Polyline, RoleClass));
	}
	return Polyline;
}

struct FAttributeRow
{
	const UClass* RoleClass;
	uint64 Expected;
};

// The values are the role table's own sums of the flags.
TEST(PolylineAttributes, EachRoleClassGivesItsFlags)
{
	FBFScopedFeatureFlags Flags;
	const FAttributeRow Rows[] = {
		{nullptr, 0},
		{UBFSpatialPolylineRole::StaticClass(), 8720390},
		{UBFBoundaryPolylineRole::StaticClass(), 71686402},
		{UBFDeckPartitionPolylineRole::StaticClass(), 35659786},
		{UBFDeckBoundaryPolylineRole::StaticClass(), 35660249},
		{UBFGuidePolylineRole::StaticClass(), 268435456},
		{UBFLengthMeasurePolylineRole::StaticClass(), 536872448},
		{UBFAngleMeasurePolylineRole::StaticClass(), 536872448},
		{UBFDepthWidthMeasurePolylineRole::StaticClass(), 536872448},
		{UBFSitePolylineRole::StaticClass(), 134217728},
	};
	for (const FAttributeRow& Row : Rows)
	{
		SCOPED_TRACE(Row.RoleClass != nullptr ? Row.RoleClass->GetName() : "no role");
		EXPECT_EQ(static_cast<uint64>(MakePolyline(Row.RoleClass)->GetAttributes()), Row.Expected);
		// A transient polyline is neither saved nor copied.
		EXPECT_EQ(static_cast<uint64>(MakePolyline(Row.RoleClass, RF_Transient)->GetAttributes()), Row.Expected | 320u);
	}
}
}
