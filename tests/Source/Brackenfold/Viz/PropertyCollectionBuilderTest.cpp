// How the selected objects fold into the property panel's tables.
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasProperties.h"
#include "Source/Brackenfold/Utils/BFPropertyCollectionBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Figures for the panel: an object with the properties x and y, one with x, y and z, and one with
// none.
class UPanelFigureXY : public UObject, public IBFHasProperties
{
	DECLARE_CLASS(UPanelFigureXY, UObject)

public:
	float X = 0.0f;
	float Y = 0.0f;
};

// Inherits X and Y, so it has all the properties of its parent and one more. The tests rely on
// this to make one object fit the other's table but not the reverse.
class UPanelFigureXYZ : public UPanelFigureXY
{
	DECLARE_CLASS(UPanelFigureXYZ, UPanelFigureXY)

public:
	float Z = 0.0f;
};

class UPanelFigureBare : public UObject, public IBFHasProperties
{
	DECLARE_CLASS(UPanelFigureBare, UObject)
};

IMPLEMENT_CLASS(UPanelFigureXY, "/Script/BrackenfoldVizTests")
{
	Class.Interface<IBFHasProperties>();
	// The tests look properties up by the display name, in lower case, and not by the registered
	// name.
	Class.Property("X", &ThisClass::X, BFPropertyMarkers::Exposed).Meta("DisplayName", "x");
	Class.Property("Y", &ThisClass::Y, BFPropertyMarkers::Exposed).Meta("DisplayName", "y");
}

IMPLEMENT_CLASS(UPanelFigureXYZ, "/Script/BrackenfoldVizTests")
{
	// Only Z is registered here; x and y come from the parent class, and the tests expect all
	// three in the table.
	Class.Property("Z", &ThisClass::Z, BFPropertyMarkers::Exposed).Meta("DisplayName", "z");
}

IMPLEMENT_CLASS(UPanelFigureBare, "/Script/BrackenfoldVizTests")
{
	Class.Interface<IBFHasProperties>();
}

namespace
{
// Each test gets a Builder of its own, so no table carries over from one test to the next.
class PropertyCollectionBuilder : public testing::Test
{
protected:
	// Works only for types with X and Y, so the bare figure is made with NewObject directly. Z
	// keeps its default of 0.
	template <typename T>
	T* Make(float X = 0.0f, float Y = 0.0f)
	{
		T* Object = NewObject<T>();
		Object->X = X;
		Object->Y = Y;
		return Object;
	}

	// Sorted, so that the expectations don't depend on the order in which a table lists its
	// properties.
	static std::vector<std::string> Names(const FBFPropertyCollection& Collection)
	{
		std::vector<std::string> Found;
		for (const FBFPropertyRecord& Record : Collection.Properties)
		{
			Found.push_back(Record.DisplayName);
		}
		std::sort(Found.begin(), Found.end());
		return Found;
	}

	// Keeps the order of the owners, so the tests can also check that objects are listed in the
	// order they were added.
	static std::vector<const UObject*> Objects(const FBFPropertyCollection& Collection)
	{
		std::vector<const UObject*> Found;
		for (const FBFPropertyOwner& Owner : Collection.Owners)
		{
			Found.push_back(Owner.Object.Get());
		}
		return Found;
	}

	static uint8 FlagsOf(const FBFPropertyCollection& Collection, const std::string& Name)
	{
		for (const FBFPropertyRecord& Record : Collection.Properties)
		{
			if (Record.DisplayName == Name)
			{
				return Record.Flags;
			}
		}
		// The returned 0 would satisfy a check that a flag is not set, so a missing property has
		// to be reported as a failure here.
		ADD_FAILURE() << "no property " << Name;
		return 0;
	}

	FBFPropertyCollectionBuilder Builder;
};

TEST_F(PropertyCollectionBuilder, AnObjectJoinsTheFirstTableWhosePropertiesItAllHas)
{
	// Both objects have x = 1, but y is 2 in one and 5 in the other, so only y may be marked as
	// differing.
	UPanelFigureXY* A = Make<UPanelFigureXY>(1, 2);
	UPanelFigureXYZ* B = Make<UPanelFigureXYZ>(1, 5);
	Builder.AddSource(A, 4, 10);
	Builder.AddSource(B, 9, 11);
	const std::vector<FBFPropertyCollection>& Tables = Builder.GetCollections();
	ASSERT_EQ(Tables.size(), 1u);
	EXPECT_EQ(Tables[0].TypeName, "PanelFigureXY");
	// The table keeps the source of the object that started it, 4, and not the 9 of the one that
	// joined. The key passed with the second object, 11, is kept with its owner entry.
	EXPECT_EQ(Tables[0].Source, 4);
	EXPECT_EQ(Names(Tables[0]), (std::vector<std::string>{"x", "y"})) << "the table's properties never grow";
	EXPECT_EQ(Objects(Tables[0]), (std::vector<const UObject*>{A, B}));
	EXPECT_TRUE(Tables[0].Owners.Contains(FBFPropertyOwner{B, 11}));
	EXPECT_EQ(FlagsOf(Tables[0], "x") & FBFPropertyCollection::DifferingValueFlag, 0) << "equal values";
	EXPECT_NE(FlagsOf(Tables[0], "y") & FBFPropertyCollection::DifferingValueFlag, 0) << "2 and 5 differ";
}

TEST_F(PropertyCollectionBuilder, AnObjectLackingAPropertyOfTheTableStartsItsOwn)
{
	UPanelFigureXYZ* B = Make<UPanelFigureXYZ>();
	UPanelFigureXY* A = Make<UPanelFigureXY>();
	// The reverse order of the test above: the table now starts with x, y and z, and an object
	// without z can't join it. The two tables keep the order in which they were started.
	Builder.AddSource(B, 0, 0);
	Builder.AddSource(A, 0, 0);
	const std::vector<FBFPropertyCollection>& Tables = Builder.GetCollections();
	ASSERT_EQ(Tables.size(), 2u);
	EXPECT_EQ(Names(Tables[0]), (std::vector<std::string>{"x", "y", "z"}));
	EXPECT_EQ(Objects(Tables[0]), (std::vector<const UObject*>{B}));
	EXPECT_EQ(Names(Tables[1]), (std::vector<std::string>{"x", "y"}));
	EXPECT_EQ(Objects(Tables[1]), (std::vector<const UObject*>{A}));
}

TEST_F(PropertyCollectionBuilder, ADifferenceStaysMarkedWhenLaterObjectsAgree)
{
	Builder.AddSource(Make<UPanelFigureXY>(1, 1), 0, 0);
	Builder.AddSource(Make<UPanelFigureXY>(2, 1), 0, 0);
	// The third object has the same x as the first. Comparing only those two would find no
	// difference, so the mark set by the second object has to stay; y is 1 throughout and never
	// gets it.
	Builder.AddSource(Make<UPanelFigureXY>(1, 1), 0, 0);
	ASSERT_EQ(Builder.GetCollections().size(), 1u);
	const FBFPropertyCollection& Table = Builder.GetCollections()[0];
	EXPECT_EQ(Table.Owners.Num(), 3);
	EXPECT_NE(FlagsOf(Table, "x") & FBFPropertyCollection::DifferingValueFlag, 0);
	EXPECT_EQ(FlagsOf(Table, "y") & FBFPropertyCollection::DifferingValueFlag, 0);
}

TEST_F(PropertyCollectionBuilder, RepeatedGoneAndMissingObjectsAddNothing)
{
	UPanelFigureXY* A = Make<UPanelFigureXY>();
	UPanelFigureXY* Gone = Make<UPanelFigureXY>();
	// Marked before it is added, so the builder meets an object that is already gone, not one that
	// goes away later.
	Gone->MarkAsGarbage();
	Builder.AddSource(A, 0, 1);
	Builder.AddSource(A, 0, 2);
	Builder.AddSource(Gone, 0, 3);
	Builder.AddSource(nullptr, 0, 4);
	ASSERT_EQ(Builder.GetCollections().size(), 1u);
	EXPECT_EQ(Objects(Builder.GetCollections()[0]), (std::vector<const UObject*>{A}));
	// The repeated object keeps the key of its first Add, 1, and the 2 is dropped.
	EXPECT_EQ(Builder.GetCollections()[0].Owners.begin()->SourceKey, 1);
}

// Kept as it has always behaved: a table without properties is taken over by the next object that
// reaches it, so the bare object disappears from the answer.
TEST_F(PropertyCollectionBuilder, ATableWithoutPropertiesIsTakenOverByTheNextObject)
{
	UPanelFigureBare* Bare = NewObject<UPanelFigureBare>();
	UPanelFigureXY* A = Make<UPanelFigureXY>();
	Builder.AddSource(Bare, 0, 0);
	// The other source number shows how far the takeover goes: the owner, the type name and the
	// source all come from the second object, and no second table is started.
	Builder.AddSource(A, 3, 0);
	ASSERT_EQ(Builder.GetCollections().size(), 1u);
	EXPECT_EQ(Objects(Builder.GetCollections()[0]), (std::vector<const UObject*>{A}));
	EXPECT_EQ(Builder.GetCollections()[0].TypeName, "PanelFigureXY");
	EXPECT_EQ(Builder.GetCollections()[0].Source, 3);
}
} // namespace
