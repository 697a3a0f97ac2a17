/*
 * Checks fixed lookup data against values written out by hand: error and source names, input
 * action names, structural role sets, line dash patterns and the first number of the shared random
 * engine. The lookups are tried with known keys, with keys at or past the edges of a table, and
 * with keys that have no entry, because each has its own fallback answer. The tests share no
 * fixture, so each can run alone. Several expectations pin exact counts or texts, so a change to a
 * table has to be repeated here on purpose.
 */
#include "Source/Brackenfold/BFInputActionNames.h"
#include "Source/Brackenfold/BFLineDashPatterns.h"
#include "Source/Brackenfold/BFPipelineErrorNames.h"
#include "Source/Brackenfold/BFSharedRandomEngine.h"
#include "Source/Brackenfold/BFStructuralRoleSets.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace
{
TEST(StaticTables, ErrorCodesOutsideTheTableAreUndefined)
{
	// 0 and 18 are the neighbours of 1 and 17, the lowest and highest codes checked for a name, so
	// a bounds check that is off by one shows up here.
	EXPECT_EQ(BFPipelineErrorNames::GetErrorIdentifier(0), "undefinedError");
	EXPECT_EQ(BFPipelineErrorNames::GetErrorIdentifier(1), "overlappingBays");
	EXPECT_EQ(BFPipelineErrorNames::GetErrorIdentifier(13), "connectorsNotCreatedDueToIntersection");
	EXPECT_EQ(BFPipelineErrorNames::GetErrorIdentifier(17), "internalTakedownError");
	EXPECT_EQ(BFPipelineErrorNames::GetErrorIdentifier(18), "undefinedError");
	// Minus one wraps to 0xFFFFFFFF as a uint32, so an error value of -1 lands at the far end of
	// the range and must get the fallback name, not an entry in front of the table.
	EXPECT_EQ(BFPipelineErrorNames::GetErrorIdentifier(static_cast<uint32>(-1)), "undefinedError");
	EXPECT_EQ(BFPipelineErrorNames::GetErrorIdentifier(0xFFFFFFFFu), "undefinedError");
}

TEST(StaticTables, OnlyTheProductAndTakedownSourcesHaveNames)
{
	// The names start at 2, so both 0 and 1 give the fallback, which is "invalid" here and not
	// "undefinedError". 255 is the largest value that fits in one byte.
	EXPECT_EQ(BFPipelineErrorNames::GetErrorSourceName(0), "invalid");
	EXPECT_EQ(BFPipelineErrorNames::GetErrorSourceName(1), "invalid");
	EXPECT_EQ(BFPipelineErrorNames::GetErrorSourceName(2), "productCalculator");
	EXPECT_EQ(BFPipelineErrorNames::GetErrorSourceName(3), "takedownCalculator");
	EXPECT_EQ(BFPipelineErrorNames::GetErrorSourceName(255), "invalid");
}

TEST(StaticTables, InputActionNamesAreDistinct)
{
	std::set<std::string> Names;
	for (const FName* Name : BFInputActions::GetAll())
	{
		// The text goes into the set, not the pointer: two entries with the same text would still
		// have different addresses and would pass as distinct.
		Names.insert(Name->ToString());
	}
	EXPECT_EQ(Names.size(), BFInputActions::GetAll().size());
	// The comparison above would still hold if an action were dropped from the list, so the count
	// is pinned as well. Adding or removing an action means changing this number.
	EXPECT_EQ(Names.size(), 77u);
	EXPECT_EQ(BFInputActions::ToggleBetweenCrossSection, FName("ToggleBetweenCrossSection"));
}

TEST(StaticTables, RoleSetsHoldOneByteRolesAndNeverUndefined)
{
	using namespace BFStructuralRoleSets;
	static_assert(sizeof(BeamRoles[0]) == 1);
	// The sets have different lengths. Viewing them as spans lets one loop check them without
	// copying any roles.
	const std::span<const EBFStructuralRole> Sets[] = {BeamRoles, ToppingRoles, StructuralToppingRoles, WallRoles,
		WallAssemblyRoles, VerticalSupportRoles, FrameMemberRoles, ConnectorRoles, FoundationAndFloorConnectorRoles,
		FloorToWallConnectorRoles, PanelSplineConnectorRoles, SecondaryMemberRoles, SingleProductRoles};
	for (std::span<const EBFStructuralRole> Set : Sets)
	{
		EXPECT_FALSE(Contains(Set, EBFStructuralRole::Undefined));
	}
	EXPECT_TRUE(Contains(ConnectorRoles, EBFStructuralRole::WallToFoundationConnector));
	EXPECT_FALSE(Contains(SingleProductRoles, EBFStructuralRole::WallToFoundationConnector));
	// Walks the connector roles one by one, so a connector role added later must also be a single
	// product role unless it is WallToFoundationConnector.
	for (EBFStructuralRole Role : ConnectorRoles)
	{
		EXPECT_EQ(Contains(SingleProductRoles, Role), Role != EBFStructuralRole::WallToFoundationConnector);
	}

	// The seven groups together hold every role but Undefined, each once.
	std::multiset<EBFStructuralRole> Grouped;
	for (std::span<const EBFStructuralRole> Group : RoleGroups)
	{
		Grouped.insert(Group.begin(), Group.end());
	}
	// Relies on the enumerators running from 0 without gaps, with Count last: were Count 10, the
	// values would be 0 to 9, and leaving out Undefined gives 9.
	EXPECT_EQ(Grouped.size(), static_cast<std::size_t>(EBFStructuralRole::Count) - 1);
	// The size alone could be right by accident, with one role listed twice and another left out.
	// The set drops repeats, so its size would then be one smaller than the multiset's.
	EXPECT_EQ(std::set<EBFStructuralRole>(Grouped.begin(), Grouped.end()).size(), Grouped.size());
}

TEST(StaticTables, SharedRandomEngineStartsFromSeed123)
{
	// The C++ standard fixes the sequence of mt19937 for a given seed, so a second engine can
	// serve as the reference on every platform.
	std::mt19937 Reference(123);
	// Compares the first number drawn from each. An engine that something had already drawn from
	// would be further along its sequence and fail here.
	EXPECT_EQ(GetBFSharedRandomEngine()(), Reference());
}

// A pattern uses the notation of CAD line type definitions: a positive number is a dash of that
// length, a negative one a gap, and 0 a dot. So DashDot's {.5, -.25, 0, -.25} is a half-unit dash,
// a gap, a dot and a gap, then repeats.
struct FDashCase
{
	EBFLineType LineType;
	std::vector<float> Pattern;
};

// Typed from the definitions of the CAD line types (BORDER ... PHANTOMX2) and of ISO 128
// (ISO02W100 ... ISO15W100, millimetres), independently of the table under test.
TEST(StaticTables, DashPatternsFollowTheLineTypeDefinitions)
{
	using enum EBFLineType;
	// The variants ending in 2 halve the lengths of their base type and those ending in X2 double
	// them, with one exception: Center2 starts with .75, where half of Center's 1.25 would be
	// .625.
	const FDashCase Cases[] = {
		{KorvexalSiteLine, {20, -3, 3, -3, 3, -3}},
		{KorvexalStructuralGrid, {3, -3}},
		{KorvexalDragAxis, {1, -1}},
		{Solid, {1}},
		{Border, {.5, -.25, .5, -.25, 0, -.25}},
		{Border2, {.25, -.125, .25, -.125, 0, -.125}},
		{BorderX2, {1.0, -.5, 1.0, -.5, 0, -.5}},
		{Center, {1.25, -.25, .25, -.25}},
		{Center2, {.75, -.125, .125, -.125}},
		{CenterX2, {2.5, -.5, .5, -.5}},
		{DashDot, {.5, -.25, 0, -.25}},
		{DashDot2, {.25, -.125, 0, -.125}},
		{DashDotX2, {1.0, -.5, 0, -.5}},
		{Dashed, {.5, -.25}},
		{Dashed2, {.25, -.125}},
		{DashedX2, {1.0, -.5}},
		{Divide, {.5, -.25, 0, -.25, 0, -.25}},
		{Divide2, {.25, -.125, 0, -.125, 0, -.125}},
		{DivideX2, {1.0, -.5, 0, -.5, 0, -.5}},
		{Dot, {0, -.25}},
		{Dot2, {0, -.125}},
		{DotX2, {0, -.5}},
		{Hidden, {.25, -.125}},
		{Hidden2, {.125, -.0625}},
		{HiddenX2, {.5, -.25}},
		{Phantom, {1.25, -.25, .25, -.25, .25, -.25}},
		{Phantom2, {.625, -.125, .125, -.125, .125, -.125}},
		{PhantomX2, {2.5, -.5, .5, -.5, .5, -.5}},
		{IsoDash, {12, -3}},
		{IsoDashSpace, {12, -18}},
		{IsoLongDashDot, {24, -3, 0, -3}},
		{IsoLongDashDoubleDot, {24, -3, 0, -3, 0, -3}},
		{IsoLongDashTripleDot, {24, -3, 0, -3, 0, -3, 0, -3}},
		{IsoDot, {0, -3}},
		{IsoLongDashShortDash, {24, -3, 6, -3}},
		{IsoLongDashDoubleShortDash, {24, -3, 6, -3, 6, -3}},
		{IsoDashDot, {12, -3, 0, -3}},
		{IsoDoubleDashDot, {12, -3, 12, -3, 0, -3}},
		{IsoDashDoubleDot, {12, -3, 0, -3, 0, -3}},
		{IsoDoubleDashDoubleDot, {12, -3, 12, -3, 0, -3, 0, -3}},
		{IsoDashTripleDot, {12, -3, 0, -3, 0, -3, 0, -3}},
		{IsoDoubleDashTripleDot, {12, -3, 12, -3, 0, -3, 0, -3, 0, -3}},
	};
	for (const FDashCase& Case : Cases)
	{
		const std::vector<float>* Pattern = BFLineDashPatterns::Find(Case.LineType);
		// Asserted, not merely expected, because the next line dereferences the pointer. The
		// number printed is the line type's enum value.
		ASSERT_NE(Pattern, nullptr) << static_cast<int32>(Case.LineType);
		// Exact comparison of floats works because whole numbers and fractions such as .0625 or
		// .625 have an exact binary form. A length such as .1 would need care over its type.
		EXPECT_EQ(*Pattern, Case.Pattern) << static_cast<int32>(Case.LineType);
	}
}

TEST(StaticTables, LineTypesWithoutPatternAreDrawnSolid)
{
	EXPECT_EQ(BFLineDashPatterns::Find(EBFLineType::KorvexalOverheadBeam), nullptr);
	// The fallback is a single dash with no gap after it, which draws as an unbroken line.
	EXPECT_EQ(BFLineDashPatterns::FindOrSolid(EBFLineType::KorvexalOverheadBeam), std::vector<float>{1});
	// NONE has the value of Solid, so it finds Solid's one dash.
	EXPECT_EQ(BFLineDashPatterns::FindOrSolid(EBFLineType::NONE), std::vector<float>{1});
	// A value without an entry gets null just like a known line type without a pattern, so the
	// lookup must not use the value as an unchecked index.
	EXPECT_EQ(BFLineDashPatterns::Find(static_cast<EBFLineType>(200)), nullptr);
}
}
