// The 2D geometry lookup: what lies within 1 unit of a point, found through floored unit cells,
// in cell column, cell row and insertion order; and the stop when no strategy fits.
#include "Source/Brackenfold/Utils/Geometry/Lookup2D/BFGeometryLookup2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
	// The lookup holds bare pointers and the tests compare addresses, so the objects must outlive
	// the lookup that refers to them.
	struct FSegmentStandIn
	{
		int32 Id = 0;
	};

	using FLookup = FBFGeometryLookup2D<const FSegmentStandIn*>;

	std::unique_ptr<FLookup> MakeLookup()
	{
		return FLookup::Create(EBFGeometryLookup2DFeatures::Required);
	}
}

TEST(GeometryLookup2D, FindsWhatLiesWithinOneUnitInclusive)
{
	const FSegmentStandIn A{1};
	struct FCase
	{
		const char* Name;
		FVector2D Stored;
		FVector2D Query;
		bool bFound;
	};
	// In the diagonal case 0.71 squared twice is 1.0082, just over the limit although each axis is
	// within it. In the negative case -0.5 floors to cell -1 and 0.4 to cell 0, with 0.9 between
	// the points.
	const FCase Cases[] = {
		{"exactly 1.0 along X", {5.0, 5.0}, {6.0, 5.0}, true},
		{"exactly 1.0 along -Y", {5.0, 5.0}, {5.0, 4.0}, true},
		{"1.0 + 1e-9 along X", {5.0, 5.0}, {6.0 + 1e-9, 5.0}, false},
		{"a negative coordinate falls into cell -1", {-0.5, 0.2}, {0.4, 0.2}, true},
		{"a negative query", {0.4, -0.2}, {-0.5, -0.2}, true},
		{"a diagonal just beyond 1", {0.0, 0.0}, {0.71, 0.71}, false},
		{"two cells away", {0.0, 0.0}, {1.9, 0.0}, false},
	};
	for (const FCase& Case : Cases)
	{
		const auto Lookup = MakeLookup();
		Lookup->Add(Case.Stored, &A);
		const std::vector<const FSegmentStandIn*> Found = Lookup->Query(Case.Query);
		EXPECT_EQ(Found.size(), Case.bFound ? 1u : 0u) << Case.Name;
	}
}

TEST(GeometryLookup2D, KeepsDuplicatesInCellColumnRowAndInsertionOrder)
{
	const FSegmentStandIn Short{1}, Left{2}, Above{3}, Far{4};
	const auto Lookup = MakeLookup();
	// A segment shorter than 1 unit, stored under both of its end points.
	Lookup->Add({10.2, 10.2}, &Short);
	// Both entries lie within 1 unit of the query, so the same pointer comes back twice; a caller
	// that wants each segment once has to drop repeats itself.
	Lookup->Add({10.6, 10.2}, &Short);
	Lookup->Add({10.4, 11.1}, &Above);
	// Left is added after Above but is returned first, because the column counts before the order
	// of insertion.
	Lookup->Add({9.7, 10.3}, &Left);
	Lookup->Add({12.0, 10.2}, &Far);

	const std::vector<const FSegmentStandIn*> Found = Lookup->Query({10.4, 10.3});
	// Column 9 first (Left), then column 10: row 10 (Short twice, in insertion order), row 11 (Above).
	const std::vector<const FSegmentStandIn*> Expected = {&Left, &Short, &Short, &Above};
	EXPECT_EQ(Found, Expected);
}

TEST(GeometryLookup2D, AnEmptyLookupFindsNothing)
{
	const auto Lookup = MakeLookup();
	EXPECT_TRUE(Lookup->Query({0.0, 0.0}).empty());
	// Reserving makes room only; it must not show up as entries.
	Lookup->Reserve(16);
	EXPECT_TRUE(Lookup->Query({0.0, 0.0}).empty());
	EXPECT_TRUE(Lookup->GetValues().empty());
}

TEST(GeometryLookup2D, GetValuesListsEverySegmentTwiceInCallOrderUntilReset)
{
	// The vector gets its full size at once. Growing it later could move the elements and leave
	// the stored pointers dangling.
	std::vector<FSegmentStandIn> Segments(5);
	const auto Lookup = MakeLookup();
	Lookup->Reserve(static_cast<int32>(2 * Segments.size()));
	std::vector<const FSegmentStandIn*> Expected;
	for (size_t Index = 0; Index < Segments.size(); ++Index)
	{
		Segments[Index].Id = static_cast<int32>(Index);
		const double X = 100.0 * static_cast<double>(Index);
		Lookup->Add({X, 0.0}, &Segments[Index]);
		Lookup->Add({X + 50.0, 0.0}, &Segments[Index]);
		Expected.push_back(&Segments[Index]);
		Expected.push_back(&Segments[Index]);
	}
	EXPECT_EQ(Lookup->GetValues(), Expected);
	// Segment 2 has its ends at x = 200 and 250; only the second is near the query, 0.5 away.
	ASSERT_EQ(Lookup->Query({250.0, 0.5}).size(), 1u);

	Lookup->Reset();
	EXPECT_TRUE(Lookup->GetValues().empty());
	// The same query found a segment before the reset, so the cells are emptied along with the
	// list of values.
	EXPECT_TRUE(Lookup->Query({250.0, 0.5}).empty());
}

TEST(GeometryLookup2DDeathTest, AFeatureNoStrategyOffersStopsTheProgram)
{
	// In this style GoogleTest starts the test program afresh for the child process instead of
	// only forking it, which holds up better when other threads are running.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// The value 4 is cast because it stands for a feature that no strategy offers. Create must end
	// the process rather than return null, and the text is matched against what the child writes
	// to standard error.
	EXPECT_DEATH((void)FLookup::Create(static_cast<EBFGeometryLookup2DFeatures>(4)),
		"Geometry Lookup::GetChangePath: No strategy could be found for the required features");
}
