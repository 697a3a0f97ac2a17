// The path-capture walker: it follows the relative segments of a change through a schema object's
// fields and captures the nested object of the wanted type on the way.
#include "Platform/Core/String/StringUtils.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaPathVisitor.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <gtest/gtest.h>

namespace
{
	using Segment = FBFCrdtPathSegment;

	Segment Key(const std::string& Text) { return Segment::MakeKey(Text); }
	// Objects in maps are addressed by their id as text, so an id segment is an ordinary key; an
	// array element needs an index segment instead.
	Segment Key(const FGuid& Id) { return Segment::MakeKey(Id.ToString()); }
	Segment Index(int32 Value) { return Segment::MakeIndex(Value); }

	// A building with a key plan holding a polyline with an assembly, and a level with a product
	// instance.
	struct FFigure
	{
		// The links can be made here because the member initializers below have all run before
		// this body. The objects are shared, so a test can compare what the visitor returns with
		// the very object held in the figure.
		FFigure()
		{
			Instance->Properties.Add(EBFStructuralParameter::Area, Area);
			Level->ProductInstances.Add(Instance);
			// Two products, so that a walk to index 1 can be told from one that just takes the
			// first element.
			Assembly->Products = {BFSchema::productPrecursor::Create(), BFSchema::productPrecursor::Create()};
			Line->Assembly = Assembly;
			KeyPlan->CanvasItems.Add(Line);
			Building->KeyPlans.Add(KeyPlan);
			Building->Levels.push_back(Level);
		}

		std::shared_ptr<BFSchema::building> Building = BFSchema::building::Create();
		std::shared_ptr<BFSchema::keyPlan> KeyPlan = BFSchema::keyPlan::Create();
		std::shared_ptr<BFSchema::polyline> Line = BFSchema::polyline::Create();
		std::shared_ptr<BFSchema::productAssembly> Assembly = BFSchema::productAssembly::Create();
		std::shared_ptr<BFSchema::level> Level = BFSchema::level::Create();
		std::shared_ptr<BFSchema::productInstance> Instance = BFSchema::productInstance::Create();
		std::shared_ptr<BFSchema::properties::float_> Area = BFSchema::properties::float_::Create();
	};

	TEST(SharedDocPathVisitor, CapturesTheWantedObjectOnThePath)
	{
		const FFigure F;
		const int32 InstanceType = BFSchema::productInstance::StaticTypeId;
		const int32 AssemblyType = BFSchema::productAssembly::StaticTypeId;
		// Segments are relative to Root, and a null Expected means that nothing may be captured.
		// For example, levels, 0, productInstances and the instance's id lead from the building
		// through its one level to Instance; with index 1 the array has no such element and the
		// result is null.
		const struct
		{
			const char* Name;
			std::shared_ptr<FBFSchemaObject> Root;
			std::vector<Segment> Segments;
			int32 WantedType;
			std::shared_ptr<FBFSchemaObject> Expected;
		} Cases[] = {
			{"an instance's own fields", F.Level, {Key("productInstances"), Key(F.Instance->Id)}, InstanceType, F.Instance},
			{"below an instance: the instance", F.Level, {Key("productInstances"), Key(F.Instance->Id), Key("properties"), Key("area")}, InstanceType, F.Instance},
			{"map keys and field names ignore case", F.Level, {Key("PRODUCTINSTANCES"), Key(FStringUtils::ToLower(F.Instance->Id.ToString()))}, InstanceType, F.Instance},
			{"a parameter by its name", F.Level, {Key("productInstances"), Key(F.Instance->Id), Key("properties"), Key("AREA")}, BFSchema::properties::float_::StaticTypeId, F.Area},
			{"the level's name: nothing", F.Level, {Key("name")}, InstanceType, nullptr},
			{"the level's own fields: nothing", F.Level, {}, InstanceType, nullptr},
			{"an instance the level does not hold", F.Level, {Key("productInstances"), Key(FGuid::NewGuid())}, InstanceType, nullptr},
			{"the map itself: nothing", F.Level, {Key("productInstances")}, InstanceType, nullptr},
			{"a nested object is entered by its key alone", F.Line, {Key("assembly"), Key("products"), Index(1)}, AssemblyType, F.Assembly},
			{"an array element by its index", F.Building, {Key("levels"), Index(0), Key("productInstances"), Key(F.Instance->Id)}, InstanceType, F.Instance},
			{"an index beyond the array", F.Building, {Key("levels"), Index(1), Key("productInstances"), Key(F.Instance->Id)}, InstanceType, nullptr},
			{"a key where an index belongs", F.Building, {Key("levels"), Key("0")}, BFSchema::level::StaticTypeId, nullptr},
			{"through maps and a nested object", F.Building, {Key("keyPlans"), Key(F.KeyPlan->Id), Key("canvasItems"), Key(F.Line->Id), Key("assembly")}, AssemblyType, F.Assembly},
			{"the first of the wanted type", F.Building, {Key("keyPlans"), Key(F.KeyPlan->Id), Key("canvasItems"), Key(F.Line->Id)}, BFSchema::keyPlan::StaticTypeId, F.KeyPlan},
		};
		for (const auto& Case : Cases)
		{
			SCOPED_TRACE(Case.Name);
			// A new visitor for each case, as it keeps what it found. HasFound and GetFound are
			// both checked so that they cannot disagree.
			FBFSchemaPathVisitor Visitor(Case.Segments, Case.WantedType);
			Case.Root->VisitFields(Visitor);
			EXPECT_EQ(Visitor.HasFound(), Case.Expected != nullptr);
			// Comparing shared pointers compares identity: an equal copy of the expected object
			// would fail here.
			EXPECT_EQ(Visitor.GetFound(), Case.Expected);
		}
	}

	TEST(SharedDocPathVisitor, WithoutTheStopItCapturesTheDeepestOfTheWantedType)
	{
		// A precursor inside an assembly inside a polyline: both of the two wanted, one on the way.
		const FFigure F;
		// From the polyline the path enters the assembly, then its second product, then that
		// product's name. The two walks take the same path and differ in the wanted type and the
		// stop.
		const std::vector<Segment> Path = {Key("assembly"), Key("products"), Index(1), Key("name")};
		FBFSchemaPathVisitor First(Path, BFSchema::productPrecursor::StaticTypeId, /*bInStopAtWanted=*/true);
		F.Line->VisitFields(First);
		EXPECT_EQ(First.GetFound(), F.Assembly->Products[1]);
		// The assembly is met before the path ends. Without the stop the walk goes on into the
		// product below it, which is of another type, so the assembly has to remain the captured
		// object.
		FBFSchemaPathVisitor Walker(Path, BFSchema::productAssembly::StaticTypeId, /*bInStopAtWanted=*/false);
		F.Line->VisitFields(Walker);
		EXPECT_EQ(Walker.GetFound(), F.Assembly);
		EXPECT_EQ(F.Assembly->Products.size(), 2u) << "the walk changes nothing";
	}
}
