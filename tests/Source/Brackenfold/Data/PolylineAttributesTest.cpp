/*
 * Pins the attribute mask that a polyline derives from its role, its transient flag and, for a
 * structural bay, its product assembly. MakePolyline builds a polyline that owns its role, and
 * both tests compare GetAttributes with tables of expected sums. The first walks the role table
 * forwards and then backwards, to show that an answer does not depend on what was asked before.
 * The second fills in a bay's assembly under chosen feature flags and reads the mask afterwards.
 */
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
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"

#include <gtest/gtest.h>

namespace
{
// The polyline gets no outer object, and a null role class leaves it without a role component. The
// role's outer is the polyline, so a role is not shared between two polylines built here.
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
		// A null class has no name to read, so the first row needs a fixed label.
		SCOPED_TRACE(Row.RoleClass != nullptr ? Row.RoleClass->GetName() : "no role");
		// The transient check below combines with | because a role may already hold those bits.
		// 320 is 256 + 64, and 35660249 for the deck boundary contains both, so its mask stays the
		// same, while a polyline without a role goes from 0 to 320.
		EXPECT_EQ(static_cast<uint64>(MakePolyline(Row.RoleClass)->GetAttributes()), Row.Expected);
		// A transient polyline is neither saved nor copied.
		EXPECT_EQ(static_cast<uint64>(MakePolyline(Row.RoleClass, RF_Transient)->GetAttributes()), Row.Expected | 320u);
	}
	// Asked again in the other order, each after a bay: every class keeps its own answer.
	for (auto Row = std::rbegin(Rows); Row != std::rend(Rows); ++Row)
	{
		(void)MakePolyline(UBFStructuralBayPolylineRole::StaticClass())->GetAttributes();
		// Two fresh polylines are asked in a row: the first answer follows a bay's, the second
		// follows one of its own class.
		EXPECT_EQ(static_cast<uint64>(MakePolyline(Row->RoleClass)->GetAttributes()), Row->Expected);
		EXPECT_EQ(static_cast<uint64>(MakePolyline(Row->RoleClass)->GetAttributes()), Row->Expected);
	}
}

// One assembly setup and the switch it runs under. Expected is the whole mask, not just the part
// that the assembly adds.
struct FBayRow
{
	const char* Case;
	EBFAssemblyType AssemblyType;
	bool bGravity;
	EBFFramingType Framing;
	bool bProgramPartition;
	const char* CommandLine;
	uint64 Expected;
};

// Every bay starts with the four partition and stamp collisions (116736) and the gravity hash (2).
TEST(PolylineAttributes, ABayFollowsItsAssembly)
{
	using enum EBFAssemblyType;
	constexpr EBFFramingType Undefined = EBFFramingType::Undefined;
	constexpr EBFFramingType Platform = EBFFramingType::Platform;
	constexpr EBFFramingType Continuous = EBFFramingType::Continuous;
	constexpr const char* WithoutSinglePoints = "-disablefeatures=SinglePointDrivers";
	// A frame gives 116738 + 16777216 + 524288 + 8 = 17418250, and the single point flag adds
	// 131072. Continuous framing counts for a wall with gravity, where it adds 2097152, but not
	// without: both non-structural walls come to 1074907138. The deck sets gravity, framing and
	// partition and still stays at the base 116738.
	const FBayRow Rows[] = {
		{"frame", FrameAssembly, false, Undefined, false, WithoutSinglePoints, 17418250},
		{"frame, single points", FrameAssembly, false, Undefined, false, "-enablefeatures=SinglePointDrivers",
			17549322},
		{"gravity wall", WallAssembly, true, Platform, false, WithoutSinglePoints, 116738 | 524288 | 1073741824},
		{"continuous gravity wall", WallAssembly, true, Continuous, false, WithoutSinglePoints, 116738 | 524288 | 2097152 | 1073741824},
		{"continuous gravity partition wall", WallAssembly, true, Continuous, true, WithoutSinglePoints, 1076742146},
		{"platform gravity partition wall", WallAssembly, true, Platform, true, WithoutSinglePoints, 1074644994},
		{"plain non-structural wall", WallAssembly, false, Undefined, false, WithoutSinglePoints, 1074907138},
		{"non-structural wall", WallAssembly, false, Continuous, false, WithoutSinglePoints, 116738 | 1048576 | 1073741824},
		{"partitioning wall", WallAssembly, false, Undefined, true, WithoutSinglePoints, 116738 | 1048576 | 1073741824 | 262144},
		{"deck", DeckAssembly, true, Continuous, true, WithoutSinglePoints, 116738},
	};
	for (const FBayRow& Row : Rows)
	{
		SCOPED_TRACE(Row.Case);
		// The object lives to the end of the loop pass, so its flags cover the GetAttributes call
		// below.
		FBFScopedFeatureFlags Flags(Row.CommandLine);
		UBFPolyLineData* Polyline = MakePolyline(UBFStructuralBayPolylineRole::StaticClass());
		// Taken by reference, so the assignments below reach the bay's own assembly. Changes to a
		// copy would not show in the mask.
		FBFProductAssembly& Assembly = Cast<UBFStructuralBayPolylineRole>(Polyline->GetRoleComponent())->GetAssembly();
		Assembly.AssemblyType.Value = static_cast<uint32>(Row.AssemblyType);
		Assembly.bIsGravityStructure = Row.bGravity;
		Assembly.FramingType = Row.Framing;
		Assembly.bIsProgramPartition = Row.bProgramPartition;
		EXPECT_EQ(static_cast<uint64>(Polyline->GetAttributes()), Row.Expected);
	}
}
}
