/*
 * Checks the numeric type ids of the schema objects, the lookup of an object by a path through the
 * document, and the typed property tests. The ids are written as literals, so a change in
 * numbering fails here instead of passing along with the constants. For the path tests, MakeRegion
 * builds a small document and Resolve sends a path visitor through its fields. The property tests
 * work on a bare parameter map and need no document.
 */
#include "Source/Brackenfold/Data/BFSchemaUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaPathVisitor.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <gtest/gtest.h>

#include <string_view>

namespace
{
using P = EBFStructuralParameter;

// Shortens the path lists below; array positions use MakeIndex instead.
FBFCrdtPathSegment Key(const char* Name)
{
	return FBFCrdtPathSegment::MakeKey(Name);
}

// A deck region whose assembly holds one precursor with an interval.
std::shared_ptr<BFSchema::deckRegion> MakeRegion()
{
	auto Region = BFSchema::deckRegion::Create();
	auto Precursor = BFSchema::productPrecursor::Create();
	BFCrdtProducts::AddNumericEntryWithDerivedId(Precursor->Properties, Precursor->GetId(), static_cast<int32>(P::Interval), 600.0f, 1, 0, 1);
	// The assembly is already there after Create, so the precursor can be added to it directly.
	Region->Assembly->Products.push_back(Precursor);
	Region->EdgeLoops.push_back(BFSchema::edgeLoop::Create());
	return Region;
}

// Wanted is the type id of the object to find along the path. The segments are taken by value
// because the visitor receives them by move, and null means that no such object was met.
std::shared_ptr<FBFSchemaObject> Resolve(BFSchema::deckRegion& Region, std::vector<FBFCrdtPathSegment> Segments, int32 Wanted)
{
	FBFSchemaPathVisitor Visitor(std::move(Segments), Wanted);
	Region.VisitFields(Visitor);
	return Visitor.HasFound() ? Visitor.GetFound() : nullptr;
}
}

TEST(SchemaTypeIds, TheDataServicesTypesAnswerTheirFixedIds)
{
	struct FCase
	{
		std::string_view Name;
		int32 Id;
	};
	const FCase Cases[] = {{"deckRegion", 9}, {"edgeLoop", 12}, {"focusChain", 18}, {"product", 48}, {"productAssembly", 49},
		{"productInstance", 50}, {"productInstanceKey", 51}, {"productPrecursor", 52}, {"productVariant", 53},
		{"properties::enum", 58}, {"properties::numeric", 60}, {"properties::string", 61}, {"properties::int", 62},
		{"properties::bool", 64}, {"space", 70}, {"spaceType", 72}, {"selectionKey", 73}, {"selectionState", 74},
		{"visibilityLayer", 76}, {"visibilityState", 77}};
	for (const FCase& Case : Cases)
	{
		const std::shared_ptr<FBFSchemaObject> Object = BFSchema::CreateObjectByTypeName(Case.Name);
		ASSERT_NE(Object, nullptr) << Case.Name;
		EXPECT_EQ(Object->GetTypeId(), Case.Id) << Case.Name;
		EXPECT_EQ(Object->GetTypeName(), Case.Name);
		// The table is indexed by type id, so an entry's position has to match its id. For
		// productAssembly, slot 49 must carry that name.
		EXPECT_EQ(BFSchema::GetSchemaTypeTable()[static_cast<std::size_t>(Case.Id)].TypeName, Case.Name);
	}
}

TEST(SchemaTypeIds, APathIntoTheAssemblyResolvesToTheAssemblyItself)
{
	const auto Region = MakeRegion();
	// The path runs on past the assembly, down to one property of its first precursor. Since the
	// assembly type is wanted, the result is the enclosing object and not the one at the end of
	// the path.
	const auto Found = Resolve(*Region, {Key("assembly"), Key("products"), FBFCrdtPathSegment::MakeIndex(0), Key("properties"), Key("interval")},
		BFSchema::productAssembly::StaticTypeId);
	ASSERT_NE(Found, nullptr);
	EXPECT_EQ(Found->GetTypeId(), 49);
	// Compares the pointers: the lookup must return the region's own assembly, not an equal copy.
	EXPECT_EQ(Found, Region->Assembly);

	// A path that reaches only an edge loop and a path that leaves the document find nothing.
	EXPECT_EQ(Resolve(*Region, {Key("edgeLoops"), FBFCrdtPathSegment::MakeIndex(0), Key("points")}, 49), nullptr);
	EXPECT_EQ(Resolve(*Region, {Key("panelizationDirection")}, 49), nullptr);
	// The region has one edge loop, so index 3 is past the end and the lookup ends without a
	// result.
	EXPECT_EQ(Resolve(*Region, {Key("edgeLoops"), FBFCrdtPathSegment::MakeIndex(3)}, 49), nullptr);
}

TEST(SchemaTypeIds, TypedPropertyTestsTreatAnotherTypeAsMissing)
{
	FBFSchemaParameterMap Properties;
	const FGuid Owner(1, 2, 3, 4);
	BFCrdtProducts::AddInt32EntryWithDerivedId(Properties, Owner, static_cast<int32>(P::IsNotched), 1);
	BFCrdtProducts::SetEntry(Properties, static_cast<int32>(P::FramingType), BFSchema::properties::string::Create());
	// The stored value is false on purpose: HasBoolProperty must still answer true below, because
	// it asks for presence and type, not for the value.
	BFCrdtProducts::AddEntryWithDerivedId(Properties, Owner, static_cast<int32>(P::IsDouble), false);
	BFCrdtProducts::AddEnumEntryWithDerivedId(Properties, Owner, static_cast<int32>(P::NotchType), "notchType", "face");
	BFCrdtProducts::AddNumericEntryWithDerivedId(Properties, Owner, static_cast<int32>(P::Area), 2.0f, 1, 0, 2);

	// An entry does exist under IsNotched, but it holds an integer, and the integer 1 does not
	// count as a boolean. In the same way the string under FramingType is not an enum.
	EXPECT_FALSE(BFSchemaUtils::HasBoolProperty(Properties, static_cast<int32>(P::IsNotched)));
	EXPECT_FALSE(BFSchemaUtils::HasEnumProperty(Properties, static_cast<int32>(P::FramingType)));
	EXPECT_TRUE(BFSchemaUtils::HasBoolProperty(Properties, static_cast<int32>(P::IsDouble)));
	EXPECT_TRUE(BFSchemaUtils::HasEnumProperty(Properties, static_cast<int32>(P::NotchType)));
	EXPECT_TRUE(BFSchemaUtils::HasNumericProperty(Properties, static_cast<int32>(P::Area)));
	EXPECT_FALSE(BFSchemaUtils::HasNumericProperty(Properties, static_cast<int32>(P::NotchType)));
	// Nothing was added under IsContinuous, so this is the plain missing case, with the same
	// answer as a wrong type.
	EXPECT_FALSE(BFSchemaUtils::HasBoolProperty(Properties, static_cast<int32>(P::IsContinuous)));
}
